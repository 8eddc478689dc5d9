/*
 * Keeps a sorted table of IF ranges and joins an IF to a range that ends 1 kHz below it with
 * nearly the same score. Ranges therefore grow only when IFs arrive in ascending 1 kHz steps.
 */
#include "ReferenceRanking.h"

#include <cmath>

namespace tarnwick::reference {

namespace {

bool Below(bool works, double quality, const RankEntry& entry) {
    return works == entry.Works ? quality > entry.Quality : entry.Works;
}

bool AtOrAbove(bool works, double quality, const RankEntry& entry) {
    return works == entry.Works ? quality <= entry.Quality : works;
}

} // namespace

bool ReferenceRanking::RankIF(std::int32_t ifKHz, double quality, bool works) {
    if (Filled == 0 || Below(works, quality, Place(Filled))) {
        if (Filled >= Places)
            return false;
        ++Filled;
        Place(Filled) = {ifKHz, ifKHz, quality, works};
        return true;
    }
    std::int32_t k = Filled;
    // An equal score goes above the existing entry, so p is the place the newcomer would take and
    // the only one tried for a merge.
    while (k >= 1 && AtOrAbove(works, quality, Place(k)))
        --k;
    const std::int32_t p = k + 1;
    if (works == Place(p).Works && ifKHz == Place(p).LastIF + 1 &&
        std::fabs(quality - Place(p).Quality) < 0.0001) {
        Place(p).LastIF = ifKHz;
        return false;
    }
    // A full table loses its last entry. Moving from the bottom up copies each entry before it is
    // overwritten.
    const std::int32_t lastToMove = Filled < Places ? Filled : Places - 1;
    for (std::int32_t i = lastToMove; i >= p; --i)
        Place(i + 1) = Place(i);
    Place(p) = {ifKHz, ifKHz, quality, works};
    if (Filled < Places)
        ++Filled;
    return true;
}

} // namespace tarnwick::reference
