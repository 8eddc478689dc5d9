#include "scan/PairSweep.h"

#include "engine/TextConvert.h"
#include "scan/PlanFeasibility.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace tarnwick {

void CheckPairGrid(const TPairGrid& grid) {
    TScanSettings range;
    range.StartIF = grid.FirstIF1;
    range.StopIF = grid.LastIF1;
    CheckIFRange(range);
    if (grid.IF2s.empty())
        throw TError("No IF2 to pair with");
    for (const std::int32_t if2 : grid.IF2s)
        if (if2 < 1)
            throw TError("IF2 " + QuotedText(std::to_string(if2)) + " is not in 1.." +
                         std::to_string(MaxIF2));
    const std::int64_t pairs = grid.IF1Count() * static_cast<std::int64_t>(grid.IF2s.size());
    if (pairs > MaxPairs)
        throw TError("The IF ranges hold " + std::to_string(pairs) + " pairs; at most " +
                     std::to_string(MaxPairs) + " can be computed");
}

TPairScore ScorePair(const TBands&, const TScanSettings&, const TSecondStage&, std::int32_t,
                     std::int32_t) {
    throw TError("The score of a pair is not worked out yet");
}

std::optional<TPairs> ComputePairs(const TBands&, const TScanSettings&, const TSecondStage&,
                                   const TPairGrid& grid, const TLandscapeRun&) {
    CheckPairGrid(grid);
    throw TError("The pairs are not worked out yet");
}

std::vector<std::size_t> BestPairs(const TPairs& pairs, std::size_t count) {
    std::vector<std::size_t> order(pairs.Quality.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Element order is IF1 then IF2 ascending, so a stable order by feasibility and score breaks
    // ties as asked.
    const auto better = [&pairs](std::size_t a, std::size_t b) {
        if (pairs.Feasible[a] != pairs.Feasible[b])
            return pairs.Feasible[a] > pairs.Feasible[b];
        return pairs.Quality[a] < pairs.Quality[b];
    };
    const std::size_t kept = std::min(count, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(kept), order.end(),
                      [&](std::size_t a, std::size_t b) {
                          if (better(a, b))
                              return true;
                          if (better(b, a))
                              return false;
                          return a < b;
                      });
    order.resize(kept);
    return order;
}

} // namespace tarnwick
