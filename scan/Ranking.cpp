#include "Ranking.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {

namespace {

// Scores closer than this (absolutely or relatively) count as equal when an IF joins its
// neighbour's entry.
constexpr double SameQualityStep = 0.0001;

} // namespace

bool TRanking::SameQuality(double a, double b) const {
    if (Same == TSameQuality::sqAbsolute)
        return std::fabs(a - b) < SameQualityStep;
    return a == b || std::fabs(a - b) < SameQualityStep * std::max(std::fabs(a), std::fabs(b));
}

bool TRanking::RankIF(std::int32_t ifKHz, double quality) {
    // Worse than everything ranked (a NaN score counts as worse): appended while there is room,
    // never joined. Otherwise the insertion position below lies inside the table.
    if (Count == 0 || !(quality <= Table[Count - 1].Quality)) {
        if (Count == RankSize)
            return false;
        Table[Count++] = {ifKHz, ifKHz, quality};
        return true;
    }
    // The first entry not below the new score; the new IF goes above entries of equal score.
    std::int32_t p = Count;
    while (p > 0 && quality <= Table[p - 1].Quality)
        --p;
    TRankEntry& candidate = Table[p];
    if (static_cast<std::int64_t>(candidate.LastIF) + 1 == ifKHz &&
        SameQuality(quality, candidate.Quality)) {
        candidate.LastIF = ifKHz;
        return false;
    }
    const std::int32_t kept = std::min(Count, RankSize - 1);
    std::move_backward(Table.begin() + p, Table.begin() + kept, Table.begin() + kept + 1);
    Table[p] = {ifKHz, ifKHz, quality};
    Count = kept + 1;
    return true;
}

} // namespace tarnwick
