/*
 * Gives the shapes and the info tip of a single chart row from one TChartScene. The scene only
 * refers to the bands, spurs, mixer and birdies, so these must outlive it. RowShapesIn and
 * RowTipIn need the same row rectangle and column width for a tip to match what is drawn under the
 * pointer.
 */
#include "render/ChartScene.h"

namespace tarnwick {

std::vector<std::int32_t> ChartRowsOf(const TBands& bands) {
    return ChartRows(bands);
}

TChartShapes RowShapesIn(const TChartScene& scene, const TChartRect& row, std::int32_t column0Width,
                         std::int32_t index) {
    TChartShapes shapes =
        ChartRowShapes(row, column0Width, index, scene.Bands, scene.Spurs, scene.Values.ChartSpan,
                       scene.Values.ChartLeadIn, scene.View, scene.Mixer);
    const TChartShapes birdies =
        ChartBirdieShapes(row, column0Width, index, scene.Bands, scene.Birdies,
                          scene.Values.ChartSpan, scene.Values.ChartLeadIn);
    // Later shapes are painted over earlier ones, so the birdies have to be appended, not put in
    // front.
    shapes.insert(shapes.end(), birdies.begin(), birdies.end());
    return shapes;
}

std::string RowTipIn(const TChartScene& scene, const TChartPoint& pointer, const TChartRect& row,
                     std::int32_t column0Width, std::int32_t index, const std::string& proposed,
                     char separator) {
    // Birdie marks are painted over everything else, so they answer first.
    if (auto birdie = BirdieTipText(pointer, row, column0Width, index, scene.Bands, scene.Birdies,
                                    scene.Values.ChartSpan, scene.Values.ChartLeadIn, separator))
        return *birdie;
    // Reached only when no birdie answered; the same view and mixer are passed as for the shapes.
    return ChartTipText(pointer, row, column0Width, index, scene.Bands, scene.Spurs,
                        scene.Values.ChartSpan, scene.Values.ChartLeadIn, scene.View, proposed,
                        separator, scene.Mixer);
}

} // namespace tarnwick
