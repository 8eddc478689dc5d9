#include "RunCli.h"
#include "workset/TWorkingSet.h"

#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <vector>

namespace tarnwick::bench {
namespace {

// Takes whatever is written and keeps none of it.
class TNullBuffer : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// `tarnwick-cli landscape --from 1000 --to 60000` in-process (the built-in plan, 59,001 IFs),
// its text output written to nowhere: what bench/python/plan_timing.py compares
// plan.landscape(1000, 60000) with.
void CliLandscapeInProcess(benchmark::State& state) {
    const std::vector<const char*> argv{"tarnwick-cli", "landscape", "--from",
                                        "1000",         "--to",      "60000"};
    TNullBuffer buffer;
    std::ostream out(&buffer);
    std::ostream err(&buffer);
    for (auto _ : state)
        benchmark::DoNotOptimize(RunCli(static_cast<int>(argv.size()), argv.data(), out, err));
}
BENCHMARK(CliLandscapeInProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// One score of the built-in plan through the working set, a new IF each time: the C++ cost of
// one call of a 1,000-plan plan.score() loop.
void WorkingSetScore(benchmark::State& state) {
    TWorkingSet work;
    work.UseBuiltInPlan();
    std::int32_t step = 0;
    for (auto _ : state) {
        work.SetIF(8000 + step++ % 1000);
        benchmark::DoNotOptimize(work.Score(TWeighting::wtOrder, TSpurView::svBoth));
    }
}
BENCHMARK(WorkingSetScore)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarnwick::bench
