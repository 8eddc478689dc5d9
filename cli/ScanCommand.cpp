#include "Calculation.h"
#include "CliCommand.h"
#include "CommonOptions.h"
#include "NumberFormat.h"
#include "ParallelScan.h"
#include "ProgressBar.h"
#include "ScanIFRange.h"
#include "ScoreSettings.h"
#include "TextConvert.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>

namespace tarnwick {

namespace {

struct TScanOptions {
    TCommonOptions Common;
    bool Count = false;
    std::optional<std::int32_t> From;
    std::optional<std::int32_t> To;
    std::int32_t Jobs = 1;
};

// Threads a sweep may be given.
constexpr std::int32_t MaxJobs = 256;

std::int32_t ClampedKHz(std::int64_t kHz) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        kHz, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

TRanking Sweep(const TBands& bands, const TScanSettings& settings, std::int32_t jobs) {
    TProgressBar bar(std::cerr, isatty(STDERR_FILENO) != 0);
    if (jobs == 1) {
        TScanHooks hooks;
        hooks.Progress = [&](std::int32_t ifKHz) {
            bar.Show(ifKHz - std::int64_t{settings.StartIF}, settings.IFCount(), ifKHz);
        };
        return ScanIFRange(bands, settings, hooks);
    }
    return ScanIFRangeParallel(bands, settings, jobs, [&](std::int64_t done, std::int64_t total) {
        bar.Show(done, total, settings.StartIF + done - 1);
    });
}

void WriteScan(const TScanOptions& options, std::ostream& out) {
    const TCalculation calculation = PrepareCalculation(options.Common);
    // The IF was checked to be whole kHz, so this gives it back exactly.
    const std::int64_t ifKHz = std::llround(calculation.IFMHz * 1000);
    TScanSettings settings = ScoreSettings(calculation, options.Count);
    settings.StartIF = options.From.value_or(ClampedKHz(ifKHz - 500));
    settings.StopIF = options.To.value_or(ClampedKHz(ifKHz + 500));
    const TRanking ranking = Sweep(calculation.Bands, settings, options.Jobs);
    for (const TRankEntry& entry : ranking.Entries())
        out << entry.FirstIF << '\t' << entry.LastIF << '\t' << RoundTrip(entry.Quality) << '\n';
}

} // namespace

void AddScanCommand(CLI::App& app, TCommandAction& action) {
    auto options = std::make_shared<TScanOptions>();
    CLI::App* command = app.add_subcommand(
        "scan", "The 32 best IFs of a sweep in 1 kHz steps, best first, one entry a line,\n"
                "tab-separated: FirstIF LastIF Quality (kHz, kHz, score as in score).\n"
                "The bands are limited once, for the IF of the map or --if.");
    AddCommonOptions(*command, options->Common);
    command->add_flag("--count", options->Count, CountHelp);
    command->add_option("--from", options->From, "first IF in kHz (default IF - 500)")
        ->type_name("KHZ")
        ->transform(DecimalInteger());
    command->add_option("--to", options->To, "last IF in kHz (default IF + 500)")
        ->type_name("KHZ")
        ->transform(DecimalInteger());
    command
        ->add_option("--jobs", options->Jobs,
                     "threads that score the IFs; the ranking is the same (default 1)")
        ->type_name("N")
        ->transform(DecimalInteger())
        ->check(CLI::Range(1, MaxJobs));
    command->callback([options, &action] {
        action = [options](std::ostream& out) { WriteScan(*options, out); };
    });
}

} // namespace tarnwick
