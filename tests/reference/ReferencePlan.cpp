/*
 * Applies the band plan rules for the three schemes, which place the LO at RF + IF, RF - IF or IF
 * - RF. UpdateBandLimits must run before FindBand, because the lookup skips bands whose Feasible
 * flag is false. The two LO functions use no band and stand alone.
 */
#include "ReferencePlan.h"

namespace tarnwick::reference {

void UpdateBandLimits(TBands& bands, std::int32_t ifKHz, std::int32_t gap, std::int32_t gapMode) {
    for (TBand& band : bands) {
        // Scheme 2 needs even the lowest RF above the IF, scheme 3 even the highest below it, so
        // the LO stays positive across a band with ordered edges. Equality would give an LO of 0
        // and is not feasible.
        if (band.Transform == 1)
            band.Feasible = true;
        else if (band.Transform == 2)
            band.Feasible = band.FMin > ifKHz;
        else if (band.Transform == 3)
            band.Feasible = band.FMax < ifKHz;

        if (gapMode == 0) {
            // The division drops the fraction: 1850 kHz at 3 % is 55.5 and widens by 55.
            const std::int64_t widenLow = std::int64_t{band.FMin} * gap / 100;
            const std::int64_t widenHigh = std::int64_t{band.FMax} * gap / 100;
            band.GuardMin = static_cast<std::int32_t>(band.FMin - widenLow);
            band.GuardMax = static_cast<std::int32_t>(band.FMax + widenHigh);
        } else if (gapMode == 1) {
            band.GuardMin = band.FMin - gap;
            band.GuardMax = band.FMax + gap;
        }
    }
}

std::int32_t FindBand(const TBands& bands, std::int32_t transform, double freqMHz) {
    const double kHz = freqMHz * 1000;
    // Plan order decides between overlapping bands. Both edges are inclusive, and a band with FMin
    // above FMax matches nothing.
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const TBand& band = bands[i];
        if (band.Selected && band.Feasible && band.Transform == transform && band.FMin <= kHz &&
            kHz <= band.FMax)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::int64_t LOFrequencyKHz(std::int32_t transform, std::int64_t rfKHz, std::int64_t ifKHz) {
    switch (transform) {
    case 1:
        return rfKHz + ifKHz;
    case 2:
        return rfKHz - ifKHz;
    case 3:
        return ifKHz - rfKHz;
    default:
        return 0;
    }
}

double LOFrequencyMHz(std::int32_t transform, double rfMHz, double ifMHz) {
    const long double rf = rfMHz;
    const long double intermediate = ifMHz;
    switch (transform) {
    case 1:
        return static_cast<double>(rf + intermediate);
    case 2:
        return static_cast<double>(rf - intermediate);
    case 3:
        return static_cast<double>(intermediate - rf);
    default:
        return 0;
    }
}

} // namespace tarnwick::reference
