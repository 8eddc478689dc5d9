#pragma once

#include "engine/BandPlan.h"
#include "storage/BuiltInPlan.h"

#include <cstdint>
#include <string>

namespace tarnwick::testing {

// The built-in plan limited for its own IF (8867 kHz) and a 3 % gap, as the program starts.
inline TBands StartPlan(std::int32_t limitIF = 8867) {
    TBands bands = BuiltInPlan();
    UpdateBandLimits(bands, limitIF, 3, gmPercent);
    return bands;
}

// The bands as typing the IF (kHz) in limits them, their guard ranges kept: what the score of
// that one IF is computed from.
inline TBands LimitedAt(TBands bands, std::int32_t ifKHz) {
    UpdateBandLimits(bands, ifKHz, 0, -1);
    return bands;
}

// A selected, feasible band with the guard range given outright.
inline TBand Band(std::int32_t transform, std::int32_t fMin, std::int32_t fMax,
                  std::int32_t guardMin, std::int32_t guardMax) {
    TBand band;
    band.Selected = true;
    band.Name = std::to_string(fMin);
    band.FMin = fMin;
    band.FMax = fMax;
    band.GuardMin = guardMin;
    band.GuardMax = guardMax;
    band.Transform = transform;
    band.Feasible = true;
    return band;
}

inline TBand Band(std::int32_t transform, std::int32_t fMin, std::int32_t fMax) {
    return Band(transform, fMin, fMax, fMin, fMax);
}

} // namespace tarnwick::testing
