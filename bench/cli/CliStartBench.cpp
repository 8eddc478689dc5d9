#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace tarnwick::bench {
namespace {

// Runs the program to its end, its output to /dev/null; the wall time from start to exit in
// seconds, or a negative value when it could not be run or did not exit with status 0.
double TimedRun(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// The whole process of one command line, from start to exit: loading the program and its
// libraries, parsing, the computation, the output.
void Process(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state) {
        const double seconds = TimedRun(args);
        if (seconds < 0) {
            state.SkipWithError(("cannot run " + args.front()).c_str());
            break;
        }
        state.SetIterationTime(seconds);
    }
}

// Medians of many runs, each a process; the repetitions' median is the figure to quote.
BENCHMARK_CAPTURE(Process, CliScore, std::vector<std::string>{TARNWICK_CLI_EXE, "score"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Process, CliSpurs, std::vector<std::string>{TARNWICK_CLI_EXE, "spurs"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Process, MinimalScore, std::vector<std::string>{TARNWICK_MINIMAL_SCORE_EXE})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// `tarnwick-cli score` and the minimal program run by turns, so that both meet the same load:
// the median of each (cli_ms, minimal_ms) and their ratio (cli_per_minimal).
void CliScoreAgainstMinimal(benchmark::State& state) {
    std::vector<double> cli;
    std::vector<double> minimal;
    for (auto _ : state) {
        cli.push_back(TimedRun({TARNWICK_CLI_EXE, "score"}));
        minimal.push_back(TimedRun({TARNWICK_MINIMAL_SCORE_EXE}));
        if (cli.back() < 0 || minimal.back() < 0) {
            state.SkipWithError("cannot run the programs");
            return;
        }
        state.SetIterationTime(cli.back());
    }
    state.counters["cli_ms"] = Median(cli) * 1e3;
    state.counters["minimal_ms"] = Median(minimal) * 1e3;
    state.counters["cli_per_minimal"] = Median(cli) / Median(minimal);
}
BENCHMARK(CliScoreAgainstMinimal)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

} // namespace
} // namespace tarnwick::bench
