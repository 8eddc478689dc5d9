#include "LandscapePicture.h"

namespace tarnwick {

TLandscapeValues LandscapeValuesOf(TLandscape landscape) {
    TLandscapeValues values;
    values.Zones = LandscapeZones(landscape);
    values.FromIF = landscape.FirstIF;
    values.Quality = std::move(landscape.Quality);
    values.Feasible = std::move(landscape.Feasible);
    return values;
}

std::vector<TZone> RangesOf(std::span<const TRankEntry> ranking) {
    std::vector<TZone> ranges;
    ranges.reserve(ranking.size());
    for (const TRankEntry& entry : ranking)
        ranges.push_back({entry.FirstIF, entry.LastIF});
    return ranges;
}

} // namespace tarnwick
