#pragma once

#include "BandPlan.h"

#include <QString>

#include <cstdint>

namespace tarnwick {

// What an annotated chart image names above its rows: where the plan came from and the
// settings of the calculation that made the chart.
struct TChartHeader {
    QString MapName; // the band map's file name, without folder; empty for the built-in plan
    QString IFKHz;   // as the IF box or the map held it
    std::int32_t MaxOrderRX = 0;
    std::int32_t MaxOrderTX = 0;
    QString Gap;                      // as the gap box or the map held it
    std::int32_t GapMode = gmPercent; // a TGapMode value; any other shows the gap without a unit

    bool operator==(const TChartHeader&) const = default;
};

} // namespace tarnwick
