#pragma once

#include "Landscape.h"
#include "Ranking.h"
#include "SpurFreeZones.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tarnwick {

// The values a landscape is drawn from: the score of every IF from FromIF on, in 1 kHz steps,
// whether the plan works at each, and its spur-free zones in IF order.
struct TLandscapeValues {
    std::int32_t FromIF = 0;            // kHz of Quality[0]
    std::vector<double> Quality;        // one per IF
    std::vector<std::uint8_t> Feasible; // one per IF: 0 where the plan does not work
    std::vector<TZone> Zones;           // spur-free zones, ascending, not overlapping

    std::int32_t ToIF() const { return FromIF + static_cast<std::int32_t>(Quality.size()) - 1; }
};

// What is drawn over the values: the IF of the main window and the Scan IF window's ranking.
struct TLandscapeMarks {
    std::optional<std::int32_t> CurrentIF; // kHz
    std::vector<TZone> BestRanges;         // best first; empty until a sweep has run
};

// A computed landscape as it is drawn, with its spur-free zones.
TLandscapeValues LandscapeValuesOf(TLandscape landscape);

// The IF ranges of a ranking, best first, as they are marked.
std::vector<TZone> RangesOf(std::span<const TRankEntry> ranking);

} // namespace tarnwick
