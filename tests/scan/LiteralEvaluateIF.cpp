/*
 * Scores a single IF by marking kHz cells with the lowest order that falls on them and then adding
 * up the marks. Receive marks are counted cell by cell; the map is then cleared and used again for
 * transmit ranges, which are counted as unbroken runs. Both passes add to the same count and sum,
 * and weightByOrder picks which of the two is returned.
 */
#include "LiteralEvaluateIF.h"

#include "engine/Extended.h"
#include "engine/SpurSearch.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tarnwick::testing {

double LiteralEvaluateIF(const TBands& bands, std::int32_t maxOrderRX, double ifMHz,
                         std::int32_t maxOrderTX, bool checkRX, bool checkTX, bool weightByOrder) {
    // Starting from 0 keeps 0 kHz inside the map, even without a usable band.
    std::int64_t largestGuard = 0;
    std::int64_t lowestEdge = 0;
    std::int64_t highestEdge = 0;
    for (const TBand& band : bands) {
        if (!band.Selected || !band.Feasible)
            continue;
        largestGuard = std::max<std::int64_t>(largestGuard, band.GuardMax);
        lowestEdge = std::min<std::int64_t>(lowestEdge, band.FMin);
        highestEdge = std::max<std::int64_t>(highestEdge, band.FMax);
    }
    // Receive marks outside the guard ranges are kept: the map reaches down to the lowest band
    // edge and up to the highest one as well.
    const std::int64_t first = lowestEdge;
    // A run is counted only when an empty cell follows it, so the spare cells close one that ends
    // at the top limit.
    std::vector<std::uint8_t> map(
        static_cast<std::size_t>(std::max(largestGuard, highestEdge) - first + 32), 0);
    auto mark = [&](std::int64_t cell, std::int32_t order) {
        // 0 means unmarked, so a stored order must lie in 1..255. at() throws for a cell outside
        // the map.
        std::uint8_t& v = map.at(static_cast<std::size_t>(cell - first));
        if (v == 0 || v > order)
            v = static_cast<std::uint8_t>(order);
    };
    auto skipped = [](std::int32_t m, std::int32_t n, std::int32_t maxOrder) {
        return std::abs(m) + std::abs(n) > maxOrder || (m == 0 && n == 0);
    };

    std::int32_t count = 0;
    double sum = 0;
    if (checkRX) {
        for (std::int32_t m = -MaxHarmonic; m <= MaxHarmonic; ++m) {
            for (std::int32_t n = -MaxHarmonic; n <= MaxHarmonic; ++n) {
                if (skipped(m, n, maxOrderRX))
                    continue;
                for (std::int32_t scheme : {trLOminusRF, trRFminusLO, trRFplusLO}) {
                    double rf = 0;
                    // rf is used only after ReceiveCandidate has succeeded, hence the order of the
                    // two conditions.
                    if (ReceiveCandidate(scheme, m, n, ifMHz, rf) &&
                        FindBand(bands, scheme, rf) >= 0)
                        mark(RoundHalfEven(Ext(rf) * 1000), std::abs(m) + std::abs(n));
                }
            }
        }
        for (std::uint8_t v : map) {
            if (v != 0) {
                ++count;
                sum += 1.0 / v;
            }
        }
        // Left in place, the receive marks would be counted again as transmit runs.
        std::ranges::fill(map, 0);
    }

    for (std::int32_t m = -MaxHarmonic; m <= MaxHarmonic; ++m) {
        for (std::int32_t n = -MaxHarmonic; n <= MaxHarmonic; ++n) {
            if (skipped(m, n, maxOrderTX))
                continue;
            if (!checkTX && !(checkRX && std::abs(m) == 1))
                continue;
            for (const TBand& band : bands) {
                double lo = 0;
                double hi = 0;
                if (!band.Selected || !band.Feasible || !TransmitRange(band, m, n, ifMHz, lo, hi))
                    continue;
                const std::int64_t a = RoundHalfEven(Ext(lo) * 1000);
                const std::int64_t b = RoundHalfEven(Ext(hi) * 1000);
                // Both ends are marked; if a lies above b, nothing is.
                for (std::int64_t cell = a; cell <= b; ++cell)
                    mark(cell, std::abs(m) + std::abs(n));
            }
        }
    }
    std::int32_t run = 0;
    for (std::uint8_t v : map) {
        // run keeps the highest order so far: cells 0, 3, 7, 3, 0 make one run, worth 1/7.
        if (v > run) {
            run = v;
        } else if (run > 0 && v == 0) {
            ++count;
            sum += 1.0 / run;
            run = 0;
        }
    }
    return weightByOrder ? sum : static_cast<double>(count);
}

} // namespace tarnwick::testing
