#pragma once

#include "engine/BandPlan.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace tarnwick {

// One colour of the chart and what it stands for.
struct TLegendEntry {
    std::int32_t Color = 0; // colour word, red + 256 * green + 65536 * blue
    QString Text;

    bool operator==(const TLegendEntry&) const = default;
};

// The four level steps of a mixer table's chart, strongest first ("-40 dBc and above" ...).
std::vector<TLegendEntry> LevelLegend();

// The colours a chart shows, in reading order: the guard and band bars, then either the level
// steps (byLevel: a mixer table is set) or the order shades of the halves the view shows, from
// order 1 up to the highest order asked for (a shade for each order up to 5, one for all above);
// with birdies of a second stage, "birdie" last.
std::vector<TLegendEntry> ChartLegend(TSpurView view, bool byLevel, std::int32_t maxOrderRX,
                                      std::int32_t maxOrderTX, bool birdies = false);

// The birdies' entry: "birdie".
TLegendEntry BirdieLegend();

} // namespace tarnwick
