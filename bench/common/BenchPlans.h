#pragma once

#include "engine/BandPlan.h"
#include "engine/MixerTable.h"
#include "storage/BuiltInPlan.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace tarnwick {

// The built-in plan limited as the program starts: IF 8867 kHz, gap 3 %.
inline TBands StartPlan() {
    TBands bands = BuiltInPlan();
    UpdateBandLimits(bands, 8867, 3, gmPercent);
    return bands;
}

// A full 6 x 6 table in the makers' style: rejection growing with both harmonics.
inline TMixer SixBySixMixer() {
    TMixer mixer;
    mixer.Table = TMixerTable(6, 6);
    for (std::int32_t m = 0; m < 6; ++m)
        for (std::int32_t n = 0; n < 6; ++n)
            mixer.Table.SetRejection(m, n, m == 1 && n == 1 ? 0.0 : 20.0 + 9 * m + 6 * n);
    mixer.RxLevel = -10;
    return mixer;
}

// The IF that every band of HundredBands can be used with, kHz.
inline constexpr std::int32_t HundredBandsIFKHz = 10700;

// 100 selected bands from 0.5 MHz upwards, each 6 % above the last and 2 % wide, every one
// feasible at IF 10.7 MHz: the schemes alternate between LO - RF and whichever of RF - LO and
// RF + LO the band's side of the IF allows. Guard ranges are left to the caller.
inline TBands HundredBands() {
    TBands bands;
    for (int i = 0; i < 100; ++i) {
        const double centre = 500.0 * std::pow(1.06, i);
        const auto fMin = static_cast<std::int32_t>(centre * 0.99);
        const auto fMax = static_cast<std::int32_t>(centre * 1.01);
        const std::int32_t other = fMax < HundredBandsIFKHz ? trRFplusLO : trRFminusLO;
        AddBand(bands, std::to_string(i + 1), true, fMin, fMax, i % 2 == 0 ? trLOminusRF : other);
    }
    return bands;
}

// The built-in plan copied over and over to 100,000 bands (the most a map may hold), each copy's
// names marked with its number ("160.2"): a huge plan whose every band is one a user knows.
inline TBands HundredThousandBands() {
    const TBands builtIn = BuiltInPlan();
    TBands bands;
    bands.reserve(100000);
    for (std::size_t i = 0; i < 100000; ++i) {
        TBand band = builtIn[i % builtIn.size()];
        band.Name += "." + std::to_string(i / builtIn.size() + 1);
        bands.push_back(std::move(band));
    }
    return bands;
}

} // namespace tarnwick
