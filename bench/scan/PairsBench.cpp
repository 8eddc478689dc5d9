#include "BenchPlans.h"
#include "scan/PairSweep.h"

#include <benchmark/benchmark.h>

#include <numeric>

namespace tarnwick::bench {
namespace {

// The built-in plan (orders 15/7, RX+TX) with a second stage of order 15 and LO2 below IF1:
// IF1 44,500..45,500 kHz against IF2 400..500 kHz, 101,101 pairs, on the threads asked for.
void RunPairs(benchmark::State& state, const TScanSettings& settings) {
    const TBands bands = StartPlan();
    TSecondStage stage;
    stage.Transform = trRFminusLO;
    stage.MaxOrderRX = 15;
    TPairGrid grid{44500, 45500, std::vector<std::int32_t>(101)};
    std::iota(grid.IF2s.begin(), grid.IF2s.end(), 400);
    TLandscapeRun run;
    run.Jobs = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputePairs(bands, settings, stage, grid, run));
    state.SetItemsProcessed(state.iterations() * grid.IF1Count() *
                            static_cast<std::int64_t>(grid.IF2s.size()));
}

// Weighted by order: the chain counted per band in stretches of IF2.
void ComputePairsStartPlan(benchmark::State& state) {
    RunPairs(state, {});
}
BENCHMARK(ComputePairsStartPlan)
    ->ArgNames({"jobs"})
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Weighted by the filter poles with a 6 x 6 table: the roofing filter is worked out pair by pair.
void ComputePairsPolesStartPlan(benchmark::State& state) {
    TScanSettings settings;
    settings.WeightByOrder = false;
    settings.WeightByPoles = true;
    settings.Mixer = SixBySixMixer();
    RunPairs(state, settings);
}
BENCHMARK(ComputePairsPolesStartPlan)
    ->ArgNames({"jobs"})
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace tarnwick::bench
