#pragma once

#include "engine/BandChart.h"
#include "engine/BandPlan.h"
#include "engine/MixerTable.h"
#include "engine/SpurSearch.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tarnwick {

// What the chart's rows are drawn from: the plan, the spurs found for it, their common scale,
// the view and the mixer table that colours the spurs by level (none: by order).
struct TChartScene {
    const TBands& Bands;
    const TSpurs& Spurs;
    TChartValues Values;
    TSpurView View = TSpurView::svBoth;
    const TMixer* Mixer = nullptr;
    // The second stage's birdies, marked over the spurs; empty without a second stage.
    std::span<const TBirdie> Birdies = {};
};

// The bands that get a row, in plan order: those that take part (ChartRows).
std::vector<std::int32_t> ChartRowsOf(const TBands& bands);

// The shapes of the row showing band `index` in paint order (ChartRowShapes), its birdies last
// (ChartBirdieShapes); row spans all
// columns and column0Width is the "Band" column's width, in pixels.
TChartShapes RowShapesIn(const TChartScene& scene, const TChartRect& row, std::int32_t column0Width,
                         std::int32_t index);

// The info tip for the pointer over that row: a birdie mark within reach names the birdie
// (BirdieTipText), else ChartTipText, or `proposed` where there is none.
std::string RowTipIn(const TChartScene& scene, const TChartPoint& pointer, const TChartRect& row,
                     std::int32_t column0Width, std::int32_t index, const std::string& proposed,
                     char separator);

} // namespace tarnwick
