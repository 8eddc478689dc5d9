// Panning the filter graph of a band whose filter is a 100,000-point measured curve: one drag
// step's move of the view, the resampling of the filter lines and the plot's repaint, on the
// offscreen platform.
#include "UiBench.h"
#include "render/FilterPicture.h"
#include "render/TFilterPlot.h"

#include <QTest>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace tarnwick {
namespace {

// A 100,000-point curve from 100 kHz to 1 GHz, its passband around 7.1 MHz, with a ripple so
// that no two neighbours lie on one line.
TFilterPicture MeasuredFilterPicture() {
    constexpr int Points = 100'000;
    std::vector<double> kHz;
    std::vector<double> loss;
    for (int i = 0; i < Points; ++i) {
        const double f = 100 * std::pow(10.0, 4.0 * i / (Points - 1));
        kHz.push_back(f);
        loss.push_back(1 + 20 * std::abs(std::log10(f / 7100)) * 3 + 0.5 * std::sin(i * 0.37));
    }
    TFilterPicture picture;
    picture.GuardRange = TPassband{6.9L, 7.4L};
    picture.Passband = picture.GuardRange;
    picture.RxMask = {{1, 2, 60}, {14, 15, 80}, {21, 21, 70}};
    picture.TxMask = {{3, 4, 50}, {28, 30, 60}};
    picture.RxPoles = 5;
    picture.TxPoles = 4;
    picture.BandFilter = TPictureFilter{
        TBandFilter{std::make_shared<const TFilterCurve>(std::move(kHz), std::move(loss)), "m.s2p"},
        7000, 7200};
    picture.Shortfalls = {{14, 15, 80}, {21, 21, 70}};
    return picture;
}

void BM_PanFilterGraph(benchmark::State& state) {
    EnsureApplication();
    TFilterPlot plot;
    plot.resize(1000, 420);
    plot.SetPicture(MeasuredFilterPicture());
    plot.show();
    if (!QTest::qWaitForWindowExposed(&plot)) {
        state.SkipWithError("the plot was not shown");
        return;
    }
    double factor = 1.5; // each step pans the logarithmic view by half its lower end
    for (auto _ : state) {
        plot.xAxis->setRange(plot.xAxis->range().lower * factor,
                             plot.xAxis->range().upper * factor);
        plot.replot(QCustomPlot::rpImmediateRefresh);
        factor = 1 / factor;
    }
}
BENCHMARK(BM_PanFilterGraph)->Unit(benchmark::kMillisecond)->UseRealTime();

// Showing a new result: the picture of a band with that filter set and drawn.
void BM_ShowFilterPicture(benchmark::State& state) {
    EnsureApplication();
    const TFilterPicture picture = MeasuredFilterPicture();
    TFilterPlot plot;
    plot.resize(1000, 420);
    for (auto _ : state) {
        plot.SetPicture(picture);
        plot.replot(QCustomPlot::rpImmediateRefresh);
    }
}
BENCHMARK(BM_ShowFilterPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tarnwick
