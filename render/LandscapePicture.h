#pragma once

#include "scan/Landscape.h"
#include "scan/Ranking.h"
#include "scan/SpurFreeZones.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tarnwick {

// What is drawn over the values: the IF of the main window and the Scan IF window's ranking.
struct TLandscapeMarks {
    std::optional<std::int32_t> CurrentIF; // kHz
    std::vector<TZone> BestRanges;         // best first; empty until a sweep has run
};

// The IF ranges of a ranking, best first, as they are marked.
std::vector<TZone> RangesOf(std::span<const TRankEntry> ranking);

} // namespace tarnwick
