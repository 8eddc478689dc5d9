// Level weighting over the window's default sweep (1,001 IFs) on the built-in plan.
#include "ParallelSweep.h"

#include <benchmark/benchmark.h>

namespace tarnwick::bench {
namespace {

void LevelSweepStartPlan(benchmark::State& state) {
    TScanSettings settings = DefaultSweepWithTable();
    settings.WeightByLevel = true;
    if (state.range(1) != 0)
        settings.Mixer->Limit = -80;
    SweepInParallel(state, StartPlan(), settings);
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
