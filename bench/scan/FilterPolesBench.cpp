// The filter requirements of the built-in plan at orders 15 and 7, and the poles and shortfall
// weightings over the window's default sweep (1,001 IFs).
#include "BenchPlans.h"
#include "ParallelSweep.h"
#include "engine/FilterMask.h"
#include "engine/FilterRequirements.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace tarnwick::bench {
namespace {

// Every response and emission, the band figures, and both masks of every band.
void RequirementsStartPlan(benchmark::State& state) {
    const TBands bands = StartPlan();
    const TMixer mixer = SixBySixMixer();
    TRequirementSettings settings;
    settings.IFMHz = 8.867;
    settings.Mixer = &mixer;
    std::size_t entries = 0;
    for (auto _ : state) {
        const TFilterRequirements found = FindFilterRequirements(bands, settings);
        for (const TBandFilterNeeds& band : found.Bands)
            for (const bool rx : {true, false})
                benchmark::DoNotOptimize(BandMask(found, bands, band.Band, rx));
        entries = found.Entries.size();
    }
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(RequirementsStartPlan)->Unit(benchmark::kMillisecond);

void PolesSweepStartPlan(benchmark::State& state) {
    TScanSettings settings = DefaultSweepWithTable();
    settings.WeightByPoles = true;
    SweepInParallel(state, StartPlan(), settings);
}
BENCHMARK(PolesSweepStartPlan)
    ->ArgNames({"jobs"})
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Every band with a 10,000-point curve across 0.1..60 MHz: a deep notch-free band-pass around it.
TBands WithCurves(TBands bands) {
    for (TBand& band : bands) {
        const double centre = (band.FMin + band.FMax) / 2.0;
        std::vector<double> kHz;
        std::vector<double> loss;
        for (int i = 0; i < 10000; ++i) {
            kHz.push_back(100 + i * 6.0);
            loss.push_back(1 + std::min(90.0, std::abs(kHz.back() - centre) / 20));
        }
        band.Filter = TBandFilter{std::make_shared<const TFilterCurve>(kHz, loss), "bench"};
    }
    return bands;
}

void ShortfallSweepStartPlan(benchmark::State& state) {
    TScanSettings settings = DefaultSweepWithTable();
    settings.WeightByShortfall = true;
    SweepInParallel(state, WithCurves(StartPlan()), settings);
}
BENCHMARK(ShortfallSweepStartPlan)
    ->ArgNames({"jobs"})
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace tarnwick::bench
