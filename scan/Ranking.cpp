#include "scan/Ranking.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {

namespace {

// Scores closer than this (absolutely or relatively) count as equal when an IF joins its
// neighbour's entry.
constexpr double SameQualityStep = 0.0001;

// Whether an IF goes at or above the entry: an IF at which the plan works above every one at
// which it does not, and within a group the lower score (a NaN score below every other).
bool GoesAbove(bool planWorks, double quality, const TRankEntry& entry) {
    if (planWorks != entry.PlanWorks)
        return planWorks;
    return quality <= entry.Quality;
}

} // namespace

bool TRanking::SameQuality(double a, double b) const {
    if (Same == TSameQuality::sqAbsolute)
        return std::fabs(a - b) < SameQualityStep;
    return a == b || std::fabs(a - b) < SameQualityStep * std::max(std::fabs(a), std::fabs(b));
}

bool TRanking::RankIF(std::int32_t ifKHz, double quality, bool planWorks) {
    // Worse than everything ranked: appended while there is room, never joined. Otherwise the
    // insertion position below lies inside the table.
    if (Count == 0 || !GoesAbove(planWorks, quality, Table[Count - 1])) {
        if (Count == RankSize)
            return false;
        Table[Count++] = {ifKHz, ifKHz, quality, planWorks};
        return true;
    }
    // The first entry the new IF goes above; it goes above entries of equal score.
    std::int32_t p = Count;
    while (p > 0 && GoesAbove(planWorks, quality, Table[p - 1]))
        --p;
    TRankEntry& candidate = Table[p];
    if (candidate.PlanWorks == planWorks &&
        static_cast<std::int64_t>(candidate.LastIF) + 1 == ifKHz &&
        SameQuality(quality, candidate.Quality)) {
        candidate.LastIF = ifKHz;
        return false;
    }
    const std::int32_t kept = std::min(Count, RankSize - 1);
    std::move_backward(Table.begin() + p, Table.begin() + kept, Table.begin() + kept + 1);
    Table[p] = {ifKHz, ifKHz, quality, planWorks};
    Count = kept + 1;
    return true;
}

} // namespace tarnwick
