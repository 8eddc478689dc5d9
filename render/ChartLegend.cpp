/*
 * Builds the list of colours and words that explains a chart. ChartLegend starts with the two
 * bars, adds either LevelLegend or the order shades from AddOrders, and ends with the birdies'
 * entry if asked.
 */
#include "render/ChartLegend.h"

#include "engine/BandChart.h"

#include <algorithm>

namespace tarnwick {

namespace {

// Orders up to this one have a shade of their own; all above share one.
constexpr std::int32_t ShadedOrders = 5;

// A highest order of 3 gives three entries; 7 gives orders 1 to 5 and then "order >5", whose shade
// is the one the colour function returns for 6. A highest order of 0 adds nothing.
void AddOrders(std::vector<TLegendEntry>& legend, const QString& half, std::int32_t maxOrder,
               std::int32_t (*color)(std::int32_t)) {
    for (std::int32_t order = 1; order <= std::min(maxOrder, ShadedOrders); ++order)
        legend.push_back({color(order), QStringLiteral("%1 order %2").arg(half).arg(order)});
    if (maxOrder > ShadedOrders)
        legend.push_back(
            {color(ShadedOrders + 1), QStringLiteral("%1 order >%2").arg(half).arg(ShadedOrders)});
}

} // namespace

// The colours are looked up at the step edges but the words are fixed, so the two must be changed
// together. The last entry asks for the colour just below the lowest edge.
std::vector<TLegendEntry> LevelLegend() {
    return {{LevelColor(LevelStepEdges[0]), QStringLiteral("-40 dBc and above")},
            {LevelColor(LevelStepEdges[1]), QStringLiteral("-60 to -40 dBc")},
            {LevelColor(LevelStepEdges[2]), QStringLiteral("-80 to -60 dBc")},
            {LevelColor(LevelStepEdges[2] - 1), QStringLiteral("below -80 dBc")}};
}

TLegendEntry BirdieLegend() {
    return {BirdieColor, QStringLiteral("birdie")};
}

std::vector<TLegendEntry> ChartLegend(TSpurView view, bool byLevel, std::int32_t maxOrderRX,
                                      std::int32_t maxOrderTX, bool birdies) {
    std::vector<TLegendEntry> legend{{GuardColor, QStringLiteral("guard range")},
                                     {BandColor, QStringLiteral("band")}};
    // By level, the view and both highest orders play no part.
    if (byLevel) {
        const std::vector<TLegendEntry> levels = LevelLegend();
        legend.insert(legend.end(), levels.begin(), levels.end());
    } else {
        if (ViewShowsRX(view))
            AddOrders(legend, QStringLiteral("RX"), maxOrderRX, &RxOrderColor);
        if (ViewShowsTX(view))
            AddOrders(legend, QStringLiteral("TX"), maxOrderTX, &TxOrderColor);
    }
    if (birdies)
        legend.push_back(BirdieLegend());
    return legend;
}

} // namespace tarnwick
