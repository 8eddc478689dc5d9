/*
 * Times the three steps behind one row of the band chart: turning bands and spurs into shapes,
 * finding the tip text at a point, and painting finished shapes into an image. All three read one
 * shared worst case that is built on first use and never changed, so the spur search runs once and
 * stays outside the timed loops. Painting works from shapes computed beforehand, so its figure
 * leaves out their cost.
 */
#include "engine/BandChart.h"
#include "render/PaintChartRow.h"
#include "storage/BuiltInPlan.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace tarnwick {
namespace {

// The built-in plan at IF 8867 kHz and 3 %, searched with the highest orders: the longest
// spur list a paint or a tip walks.
struct Worst {
    Worst() {
        bands = BuiltInPlan();
        UpdateBandLimits(bands, 8867, 3, gmPercent);
        // The IF is in MHz here but in kHz in the call above; 8.867 and 8867 must change together.
        SearchSpurs(bands, spurs, 8.867, 50, 50, TSpurView::svBoth);
        values = ChartValues(bands);
    }
    TBands bands;
    TSpurs spurs;
    TChartValues values;
};

const Worst& WorstCase() {
    static const Worst worst;
    return worst;
}

constexpr TChartRect Row{0, 40, 657, 64};
constexpr std::int32_t TenMetres = 8;

void BM_ChartRowShapes(benchmark::State& state) {
    const Worst& w = WorstCase();
    for (auto _ : state)
        benchmark::DoNotOptimize(ChartRowShapes(Row, 56, TenMetres, w.bands, w.spurs,
                                                w.values.ChartSpan, w.values.ChartLeadIn,
                                                TSpurView::svBoth));
    state.counters["spurs"] = static_cast<double>(w.spurs.size());
}
BENCHMARK(BM_ChartRowShapes);

void BM_ChartTipText(benchmark::State& state) {
    const Worst& w = WorstCase();
    for (auto _ : state)
        benchmark::DoNotOptimize(ChartTipText({500, 45}, Row, 56, TenMetres, w.bands, w.spurs,
                                              w.values.ChartSpan, w.values.ChartLeadIn,
                                              TSpurView::svBoth, "10"));
}
BENCHMARK(BM_ChartTipText);

void BM_PaintChartRow(benchmark::State& state) {
    const Worst& w = WorstCase();
    const TChartShapes shapes =
        ChartRowShapes(Row, 56, TenMetres, w.bands, w.spurs, w.values.ChartSpan,
                       w.values.ChartLeadIn, TSpurView::svBoth);
    QImage image(657, 64, QImage::Format_RGB32);
    for (auto _ : state) {
        // A new painter each pass, so the time includes beginning and ending the painting on the
        // image.
        QPainter painter(&image);
        PaintChartRow(painter, shapes);
    }
    state.counters["shapes"] = static_cast<double>(shapes.size());
}
BENCHMARK(BM_PaintChartRow);

} // namespace
} // namespace tarnwick
