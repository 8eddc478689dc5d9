#include "render/ChartScene.h"

namespace tarnwick {

std::vector<std::int32_t> ChartRowsOf(const TBands& bands) {
    return ChartRows(bands);
}

TChartShapes RowShapesIn(const TChartScene& scene, const TChartRect& row, std::int32_t column0Width,
                         std::int32_t index) {
    return ChartRowShapes(row, column0Width, index, scene.Bands, scene.Spurs,
                          scene.Values.ChartSpan, scene.Values.ChartLeadIn, scene.View,
                          scene.Mixer);
}

std::string RowTipIn(const TChartScene& scene, const TChartPoint& pointer, const TChartRect& row,
                     std::int32_t column0Width, std::int32_t index, const std::string& proposed,
                     char separator) {
    return ChartTipText(pointer, row, column0Width, index, scene.Bands, scene.Spurs,
                        scene.Values.ChartSpan, scene.Values.ChartLeadIn, scene.View, proposed,
                        separator, scene.Mixer);
}

} // namespace tarnwick
