#include "BenchPlans.h"
#include "ParallelSweep.h"
#include "scan/Landscape.h"

#include <benchmark/benchmark.h>

namespace tarnwick::bench {
namespace {

// The built-in plan as the program starts (IF 8867 kHz, gap 3 %), orders 15/7, RX+TX, weighted,
// over 1 to 60 MHz (59,001 IFs), on one and two threads.
void ComputeLandscapeStartPlan(benchmark::State& state) {
    const TBands bands = StartPlan();
    TScanSettings settings;
    settings.StartIF = 1000;
    settings.StopIF = 60000;
    TLandscapeRun run;
    run.Jobs = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeLandscape(bands, settings, run));
    state.SetItemsProcessed(state.iterations() * settings.IFCount());
}
BENCHMARK(ComputeLandscapeStartPlan)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The IF Landscape page's default range around the start plan's IF (1,001 IFs) with the poles
// weighting, which scores IF by IF and so is the slow case of a short range.
void ComputeLandscapePolesDefaultRange(benchmark::State& state) {
    const TBands bands = StartPlan();
    TScanSettings settings = DefaultSweepWithTable();
    settings.WeightByPoles = true;
    TLandscapeRun run;
    run.Jobs = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeLandscape(bands, settings, run));
    state.SetItemsProcessed(state.iterations() * settings.IFCount());
}
BENCHMARK(ComputeLandscapePolesDefaultRange)
    ->ArgNames({"jobs"})
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace tarnwick::bench
