// Panning the drawn landscape: one drag step's move of the view and the plot's repaint, with a
// million IFs in view, on the offscreen platform.
#include "BenchPlans.h"
#include "UiBench.h"
#include "render/TLandscapePlot.h"
#include "scan/Landscape.h"

#include <QTest>

#include <benchmark/benchmark.h>

namespace tarnwick {
namespace {

// The built-in plan's landscape from 1000 kHz on, limited at IF 8867 kHz as the window starts.
std::shared_ptr<const TLandscape> MillionIFs() {
    const TBands bands = StartPlan();
    TScanSettings settings;
    settings.StartIF = 1000;
    settings.StopIF = 1000 + 999'999;
    TLandscapeRun run;
    run.Jobs = 2;
    return std::make_shared<const TLandscape>(*ComputeLandscape(bands, settings, run));
}

void BM_PanMillionIFs(benchmark::State& state) {
    EnsureApplication();
    static const auto values = MillionIFs();
    TLandscapePlot plot;
    plot.resize(706, 380); // the page at the window's design size
    plot.setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    plot.SetValues(values);
    plot.SetMarks({8867, {}});
    plot.Fit();
    plot.show();
    if (!QTest::qWaitForWindowExposed(&plot)) {
        state.SkipWithError("the plot was not shown");
        return;
    }
    double step = 5000; // kHz per drag step, back and forth so the view stays on the values
    for (auto _ : state) {
        plot.xAxis->moveRange(step);
        plot.replot(QCustomPlot::rpImmediateRefresh);
        step = -step;
    }
    state.counters["IFs"] = static_cast<double>(values->Quality.size());
}
BENCHMARK(BM_PanMillionIFs)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tarnwick
