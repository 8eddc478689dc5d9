#include "BandPlan.h"

#include "Extended.h"

#include <algorithm>
#include <limits>

namespace tarnwick {

void AddBand(TBands& bands, std::string name, bool selected, std::int32_t fMin, std::int32_t fMax,
             std::int32_t transform) {
    TBand band;
    band.Selected = selected;
    band.Name = std::move(name);
    band.FMin = fMin;
    band.FMax = fMax;
    band.Transform = transform;
    bands.push_back(std::move(band));
}

namespace {

std::int32_t Saturate(std::int64_t v) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(v, lo, hi));
}

// Edge widened by a percentage of itself; the quotient truncates toward zero like the
// 32-bit arithmetic it stands for, but cannot overflow.
std::int32_t WidenByPercent(std::int32_t edge, std::int32_t gap, int sign) {
    const std::int64_t delta = static_cast<std::int64_t>(edge) * gap / 100;
    return Saturate(static_cast<std::int64_t>(edge) + sign * delta);
}

} // namespace

void UpdateBandLimits(TBands& bands, std::int32_t ifKHz, std::int32_t gap, std::int32_t gapMode) {
    for (TBand& b : bands) {
        switch (b.Transform) {
        case trLOminusRF:
            b.Feasible = true;
            break;
        case trRFminusLO:
            b.Feasible = b.FMin > ifKHz;
            break;
        case trRFplusLO:
            b.Feasible = b.FMax < ifKHz;
            break;
        default:
            break;
        }
        switch (gapMode) {
        case gmPercent:
            b.GuardMin = WidenByPercent(b.FMin, gap, -1);
            b.GuardMax = WidenByPercent(b.FMax, gap, +1);
            break;
        case gmKHz:
            b.GuardMin = Saturate(static_cast<std::int64_t>(b.FMin) - gap);
            b.GuardMax = Saturate(static_cast<std::int64_t>(b.FMax) + gap);
            break;
        default:
            break;
        }
    }
}

std::int32_t FindBand(const TBands& bands, std::int32_t transform, double freqMHz) {
    const double x = StoreDouble(Ext(freqMHz) * 1000);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const TBand& b = bands[i];
        if (b.Selected && b.Feasible && b.Transform == transform && b.FMin <= x && x <= b.FMax)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::int64_t LOFrequency(std::int32_t transform, std::int64_t rfKHz, std::int64_t ifKHz) {
    switch (transform) {
    case trLOminusRF:
        return rfKHz + ifKHz;
    case trRFminusLO:
        return rfKHz - ifKHz;
    case trRFplusLO:
        return ifKHz - rfKHz;
    default:
        return 0;
    }
}

double LOFrequency(std::int32_t transform, double rfMHz, double ifMHz) {
    switch (transform) {
    case trLOminusRF:
        return StoreDouble(Ext(rfMHz) + Ext(ifMHz));
    case trRFminusLO:
        return StoreDouble(Ext(rfMHz) - Ext(ifMHz));
    case trRFplusLO:
        return StoreDouble(Ext(ifMHz) - Ext(rfMHz));
    default:
        return 0.0;
    }
}

} // namespace tarnwick
