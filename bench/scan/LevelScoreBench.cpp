// Level weighting over the window's default sweep (1,001 IFs) on the built-in plan.
#include "BenchPlans.h"
#include "ParallelScan.h"

#include <benchmark/benchmark.h>

namespace tarnwick::bench {
namespace {

void LevelSweepStartPlan(benchmark::State& state) {
    const TBands bands = StartPlan();
    TScanSettings settings;
    settings.StartIF = 8367;
    settings.StopIF = 9367;
    settings.WeightByLevel = true;
    settings.Mixer = SixBySixMixer();
    if (state.range(1) != 0)
        settings.Mixer->Limit = -80;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ScanIFRangeParallel(bands, settings, static_cast<std::int32_t>(state.range(0))));
    state.SetItemsProcessed(state.iterations() * settings.IFCount());
}
BENCHMARK(LevelSweepStartPlan)
    ->ArgNames({"jobs", "limit"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace tarnwick::bench
