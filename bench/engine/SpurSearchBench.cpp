// Search and report as one recalculation runs them: on the built-in plan after every keystroke,
// and on a large plan at the highest orders.
#include "BandPlan.h"
#include "BuiltInPlan.h"
#include "SpurReport.h"
#include "SpurSearch.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace tarnwick {
namespace {

struct TCase {
    TBands Bands;
    double IFMHz;
    std::int32_t MaxOrderRX;
    std::int32_t MaxOrderTX;
};

TCase BuiltInCase() {
    TBands bands = BuiltInPlan();
    UpdateBandLimits(bands, 8867, 3, gmPercent);
    return {bands, 8.867, 15, 7};
}

// 100 selected bands from 0.5 MHz upwards, each 6 % above the last and 2 % wide, every one
// feasible at IF 10.7 MHz: the schemes alternate between LO - RF and whichever of RF - LO and
// RF + LO the band's side of the IF allows.
TCase HundredBandCase() {
    constexpr std::int32_t ifKHz = 10700;
    TBands bands;
    for (int i = 0; i < 100; ++i) {
        const double centre = 500.0 * std::pow(1.06, i);
        const auto fMin = static_cast<std::int32_t>(centre * 0.99);
        const auto fMax = static_cast<std::int32_t>(centre * 1.01);
        const std::int32_t other = fMax < ifKHz ? trRFplusLO : trRFminusLO;
        AddBand(bands, std::to_string(i + 1), true, fMin, fMax, i % 2 == 0 ? trLOminusRF : other);
    }
    UpdateBandLimits(bands, ifKHz, 3, gmPercent);
    return {bands, ifKHz / 1000.0, 50, 50};
}

void SearchAndReport(benchmark::State& state, const TCase& c) {
    TSpurs spurs;
    std::size_t rows = 0;
    for (auto _ : state) {
        spurs.clear();
        SearchSpurs(c.Bands, spurs, c.IFMHz, c.MaxOrderRX, c.MaxOrderTX, TSpurView::svBoth);
        const TBadFreqInfos report = BuildReport(spurs, c.Bands, c.IFMHz, false, false);
        rows = report.size();
        benchmark::DoNotOptimize(report.data());
    }
    state.counters["spurs"] = static_cast<double>(spurs.size());
    state.counters["rows"] = static_cast<double>(rows);
}

void SearchOnly(benchmark::State& state, const TCase& c) {
    TSpurs spurs;
    for (auto _ : state) {
        spurs.clear();
        SearchSpurs(c.Bands, spurs, c.IFMHz, c.MaxOrderRX, c.MaxOrderTX, TSpurView::svBoth);
        benchmark::DoNotOptimize(spurs.data());
    }
}

void ReportOnly(benchmark::State& state, const TCase& c) {
    TSpurs spurs;
    SearchSpurs(c.Bands, spurs, c.IFMHz, c.MaxOrderRX, c.MaxOrderTX, TSpurView::svBoth);
    for (auto _ : state) {
        const TBadFreqInfos report = BuildReport(spurs, c.Bands, c.IFMHz, false, false);
        benchmark::DoNotOptimize(report.data());
    }
}

void BM_BuiltInPlan_SearchAndReport(benchmark::State& state) {
    SearchAndReport(state, BuiltInCase());
}
void BM_BuiltInPlan_Search(benchmark::State& state) {
    SearchOnly(state, BuiltInCase());
}
void BM_BuiltInPlan_Report(benchmark::State& state) {
    ReportOnly(state, BuiltInCase());
}
void BM_HundredBands_SearchAndReport(benchmark::State& state) {
    SearchAndReport(state, HundredBandCase());
}
void BM_HundredBands_Search(benchmark::State& state) {
    SearchOnly(state, HundredBandCase());
}
void BM_HundredBands_Report(benchmark::State& state) {
    ReportOnly(state, HundredBandCase());
}

BENCHMARK(BM_BuiltInPlan_SearchAndReport)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuiltInPlan_Search)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuiltInPlan_Report)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HundredBands_SearchAndReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HundredBands_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HundredBands_Report)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarnwick
