// Search and report as one recalculation runs them: on the built-in plan after every keystroke,
// and on a large plan at the highest orders.
#include "BenchPlans.h"
#include "engine/BandPlan.h"
#include "engine/SpurReport.h"
#include "engine/SpurSearch.h"

#include <benchmark/benchmark.h>

namespace tarnwick {
namespace {

// One plan with the search settings that go with it. Bands must already be limited for the same IF
// that IFMHz gives in MHz, since the benchmarks search them as they are.
struct TCase {
    TBands Bands;
    double IFMHz;
    std::int32_t MaxOrderRX;
    std::int32_t MaxOrderTX;
};

TCase BuiltInCase() {
    return {StartPlan(), 8.867, 15, 7};
}

TCase HundredBandCase() {
    TBands bands = HundredBands();
    // HundredBands leaves the guard ranges unset, so they are worked out here, before the search.
    UpdateBandLimits(bands, HundredBandsIFKHz, 3, gmPercent);
    // Dividing by 1000.0 turns 10700 kHz into 10.7 MHz; an integer division would give 10 and no
    // longer match the limits set above.
    return {bands, HundredBandsIFKHz / 1000.0, 50, 50};
}

void SearchAndReport(benchmark::State& state, const TCase& c) {
    TSpurs spurs;
    std::size_t rows = 0;
    for (auto _ : state) {
        // Emptied first, so that each pass starts as the first one did and the spurs counter shows
        // one search, not a running total.
        spurs.clear();
        SearchSpurs(c.Bands, spurs, c.IFMHz, c.MaxOrderRX, c.MaxOrderTX, TSpurView::svBoth);
        // The report lives only inside the loop, so its release is timed as well, and its size is
        // carried out through rows.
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

// The search runs once, ahead of the loop, so only building the report from a finished spur list
// is timed.
void ReportOnly(benchmark::State& state, const TCase& c) {
    TSpurs spurs;
    SearchSpurs(c.Bands, spurs, c.IFMHz, c.MaxOrderRX, c.MaxOrderTX, TSpurView::svBoth);
    for (auto _ : state) {
        const TBadFreqInfos report = BuildReport(spurs, c.Bands, c.IFMHz, false, false);
        benchmark::DoNotOptimize(report.data());
    }
}

// The case is built as the argument, before the timed loop starts, and lives until the call
// returns.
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
