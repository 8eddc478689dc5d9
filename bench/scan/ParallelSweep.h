#pragma once

#include "BenchPlans.h"
#include "scan/ParallelScan.h"

#include <benchmark/benchmark.h>

namespace tarnwick::bench {

// The Scan IF window's default sweep around the start plan's IF (8367 to 9367 kHz, 1,001 IFs),
// with the 6 x 6 mixer table that the table-based weightings need.
inline TScanSettings DefaultSweepWithTable() {
    TScanSettings settings;
    settings.StartIF = 8367;
    settings.StopIF = 9367;
    settings.Mixer = SixBySixMixer();
    return settings;
}

// Scores the sweep on state.range(0) threads in each iteration; the IFs count as items.
inline void SweepInParallel(benchmark::State& state, const TBands& bands,
                            const TScanSettings& settings) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ScanIFRangeParallel(bands, settings, static_cast<std::int32_t>(state.range(0))));
    state.SetItemsProcessed(state.iterations() * settings.IFCount());
}

} // namespace tarnwick::bench
