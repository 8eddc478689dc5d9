/*
 * Copies the first and last IF of each ranking entry into a zone, keeping the order.
 */
#include "render/LandscapePicture.h"

namespace tarnwick {

std::vector<TZone> RangesOf(std::span<const TRankEntry> ranking) {
    std::vector<TZone> ranges;
    ranges.reserve(ranking.size());
    for (const TRankEntry& entry : ranking)
        ranges.push_back({entry.FirstIF, entry.LastIF});
    return ranges;
}

} // namespace tarnwick
