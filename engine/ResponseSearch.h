#pragma once

#include "engine/BandPlan.h"
#include "engine/Extended.h"
#include "engine/SpurSearch.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace tarnwick {

// Which input signals and output products a tuned band answers or makes, wherever they fall.
// A visitor returns false to stop early; `wanted(m, n)` may pass over pairs before their ranges
// are worked out.

// Takes every pair.
inline bool EveryPair(std::int32_t, std::int32_t) {
    return true;
}

// The conversion that tunes the band: m*RF + n*LO = k*IF with m = 1.
inline bool IsWantedReception(std::int32_t transform, std::int32_t n, std::int32_t k) {
    switch (transform) {
    case trLOminusRF:
        return n == -1 && k == -1;
    case trRFminusLO:
        return n == -1 && k == 1;
    default:
        return n == 1 && k == 1;
    }
}

// Calls visit(m, n, k, lo, hi) for every input range [lo, hi] (MHz) the band's receiver answers:
// m*f + n*LO(t) = k*IF over the tuning t in the band's edges, m = 1..25 and |n| <= 25 with
// m + |n| within the order, the wanted conversion left out. A negative end is raised to 0, a
// range at or below 0 skipped. The band's scheme must be one of the three.
template <class Visit, class Wanted = decltype(&EveryPair)>
void ForEachReceiveResponse(const TBand& band, double ifMHz, std::int32_t maxOrder, Visit&& visit,
                            Wanted&& wanted = &EveryPair) {
    const Extended f = Ext(ifMHz);
    const auto lo = [&](Extended t) { return SchemeLO(band.Transform, t, f); };
    const Extended lo1 = lo(KHzToMHz(band.FMin));
    const Extended lo2 = lo(KHzToMHz(band.FMax));
    const std::int32_t topM = std::min(maxOrder, MaxHarmonic);
    for (std::int32_t m = 1; m <= topM; ++m) {
        const std::int32_t topN = std::min(maxOrder - m, MaxHarmonic);
        for (std::int32_t n = -topN; n <= topN; ++n) {
            if (!wanted(m, n))
                continue;
            for (const std::int32_t k : {-1, 1}) {
                if (m == 1 && IsWantedReception(band.Transform, n, k))
                    continue;
                double a = StoreDouble((k * f - n * lo1) / m);
                double b = StoreDouble((k * f - n * lo2) / m);
                if (a > b)
                    std::swap(a, b);
                if (b <= 0)
                    continue;
                if (!visit(m, n, k, std::max(a, 0.0), b))
                    return;
            }
        }
    }
}

// Calls visit(m, n, lo, hi) for every output product m*IF + n*LO of the band's transmitter, with
// the transmit search's pairs and range rules but wherever it falls.
template <class Visit, class Wanted = decltype(&EveryPair)>
void ForEachEmission(const TBand& band, double ifMHz, std::int32_t maxOrder, Visit&& visit,
                     Wanted&& wanted = &EveryPair) {
    const std::int32_t topM = std::min(maxOrder, MaxHarmonic);
    for (std::int32_t m = -topM; m <= topM; ++m) {
        const std::int32_t topN = std::min(maxOrder - std::abs(m), MaxHarmonic);
        for (std::int32_t n = -topN; n <= topN; ++n) {
            double lo = 0;
            double hi = 0;
            if ((m != 0 || n != 0) && wanted(m, n) &&
                TransmitProductRange(band, m, n, ifMHz, lo, hi) && !visit(m, n, lo, hi))
                return;
        }
    }
}

} // namespace tarnwick
