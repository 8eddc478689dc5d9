#include "BenchPlans.h"
#include "HeapPeak.h"
#include "LiteralEvaluateIF.h"
#include "ParallelSweep.h"
#include "engine/QualityScore.h"
#include "scan/ScanIFRange.h"
#include "storage/BuiltInPlan.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace tarnwick::bench {
namespace {

// Bands from 1.8 MHz to 100 GHz, limited for an IF of 1 GHz with a 3 % gap.
TBands MicrowavePlan() {
    TBands bands = BuiltInPlan();
    AddBand(bands, "23cm", true, 1240000, 1300000, trRFminusLO);
    AddBand(bands, "3cm", true, 10000000, 10500000, trRFminusLO);
    AddBand(bands, "1.2cm", true, 24000000, 24250000, trRFminusLO);
    AddBand(bands, "6mm", true, 47000000, 47200000, trRFminusLO);
    AddBand(bands, "4mm", true, 76000000, 81500000, trRFminusLO);
    AddBand(bands, "3mm", true, 95000000, 100000000, trLOminusRF);
    UpdateBandLimits(bands, 1000000, 3, gmPercent);
    return bands;
}

void ReportHeapPeak(benchmark::State& state, std::size_t before) {
    state.counters["heap_peak_bytes"] = static_cast<double>(HeapPeak() - before);
}

// Times one IF at orders 15/7, RX+TX, weighted, and reports the heap that one such call takes
// on a thread of its own (a thread's reused buffers are released when it ends).
template <typename Score>
void ScoreOneIF(benchmark::State& state, const TBands& bands, double ifMHz, Score score) {
    for (auto _ : state)
        benchmark::DoNotOptimize(score(bands, 15, ifMHz, 7, true, true, true));
    std::size_t before = 0;
    std::thread([&] {
        before = HeapInUse();
        ResetHeapPeak();
        benchmark::DoNotOptimize(score(bands, 15, ifMHz, 7, true, true, true));
    }).join();
    ReportHeapPeak(state, before);
}

void EvaluateIFStartPlan(benchmark::State& state) {
    ScoreOneIF(state, StartPlan(), 8.867, EvaluateIF);
}
BENCHMARK(EvaluateIFStartPlan);

// The score as literally defined, for comparison.
void LiteralEvaluateIFStartPlan(benchmark::State& state) {
    ScoreOneIF(state, StartPlan(), 8.867, testing::LiteralEvaluateIF);
}
BENCHMARK(LiteralEvaluateIFStartPlan);

void EvaluateIFMicrowavePlan(benchmark::State& state) {
    ScoreOneIF(state, MicrowavePlan(), 1000.0, EvaluateIF);
}
BENCHMARK(EvaluateIFMicrowavePlan);

TScanSettings Sweep(std::int32_t startIF, std::int32_t stopIF) {
    TScanSettings settings;
    settings.StartIF = startIF;
    settings.StopIF = stopIF;
    return settings;
}

void SweepIFs(benchmark::State& state, const TBands& bands, const TScanSettings& settings) {
    const std::size_t before = HeapInUse();
    ResetHeapPeak();
    for (auto _ : state)
        benchmark::DoNotOptimize(ScanIFRange(bands, settings, {}));
    ReportHeapPeak(state, before);
    state.SetItemsProcessed(state.iterations() * settings.IFCount());
}

// The window's default sweep: 500 kHz either side of the main IF.
void ScanIFRangeStartPlan(benchmark::State& state) {
    SweepIFs(state, StartPlan(), Sweep(8367, 9367));
}
BENCHMARK(ScanIFRangeStartPlan)->Unit(benchmark::kMillisecond);

void ScanIFRangeMicrowavePlan(benchmark::State& state) {
    SweepIFs(state, MicrowavePlan(), Sweep(999500, 1000500));
}
BENCHMARK(ScanIFRangeMicrowavePlan)->Unit(benchmark::kMillisecond);

// The command line's wide sweep, 1 to 60 MHz, on one and two threads.
void ScanIFRangeParallelStartPlan(benchmark::State& state) {
    SweepInParallel(state, StartPlan(), Sweep(1000, 60000));
}
BENCHMARK(ScanIFRangeParallelStartPlan)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace tarnwick::bench
