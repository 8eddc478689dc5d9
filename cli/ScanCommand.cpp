/*
 * Registers the scan subcommand and runs it. Parsing fills a shared options object and then stores
 * a closure in the caller's action, so the work starts only when that action is called. The
 * closure builds the working set, derives the sweep from it, ranks the IFs while a progress bar is
 * drawn on stderr, and then writes the ranking to out.
 */
#include "BandWarnings.h"
#include "CliCommand.h"
#include "CommandHelp.h"
#include "ProgressBar.h"
#include "SweepOptions.h"
#include "WorkingSetOptions.h"
#include "engine/NumberFormat.h"

#include <unistd.h>

#include <iostream>
#include <memory>

namespace tarnwick {

namespace {

TRanking Sweep(const TSweepJob& sweep, std::int32_t jobs) {
    TProgressBar bar(std::cerr, isatty(STDERR_FILENO) != 0);
    const TScanSettings& settings = sweep.Settings();
    if (jobs == 1) {
        TScanHooks hooks;
        // The difference is taken in 64 bits, so a range from far below 0 to far above it cannot
        // overflow.
        hooks.Progress = [&](std::int32_t ifKHz) {
            bar.Show(ifKHz - std::int64_t{settings.StartIF}, settings.IFCount(), ifKHz);
        };
        return sweep.Scan(hooks);
    }
    return sweep.Scan(jobs, [&](std::int64_t done, std::int64_t total) {
        // This path reports a count and no IF, so the label is worked out from the count: from
        // 8000 with 3 done it shows 8002.
        bar.Show(done, total, settings.StartIF + done - 1);
    });
}

void WriteScan(const TSweepOptions& options, std::ostream& out, std::ostream& err) {
    const TWorkingSet work = WorkingSetOf(options.Common);
    const TSweepJob sweep = SweepOf(options, work);
    // Comes before the warnings and the scan, so a failure here costs no scoring time and leaves
    // out untouched.
    sweep.CheckLandscapeRange();
    WarnOfBandsWithFMinAboveFMax(work.Bands(), err);
    // The ranking is complete before the first line is written; a scan that throws leaves no
    // partial list.
    const TRanking ranking = Sweep(sweep, options.Jobs);
    for (const TRankEntry& entry : ranking.Entries())
        out << entry.FirstIF << '\t' << entry.LastIF << '\t' << RoundTrip(entry.Quality) << '\n';
}

} // namespace

void AddScanCommand(CLI::App& app, TCommandAction& action) {
    auto options = std::make_shared<TSweepOptions>();
    CLI::App* command = app.add_subcommand(
        "scan", "The 32 best IFs of a sweep in 1 kHz steps, best first, one entry a line,\n"
                "tab-separated: FirstIF LastIF Quality (kHz, kHz, score as in score).\n"
                "Each IF is scored with the selected bands that have a positive LO there, as\n"
                "score --if gives it; the IFs at which every selected band has one come first.\n"
                "At most 10000000 IFs.");
    EndHelpWithExample(*command, "tarnwick-cli scan my.ifm --from 8000 --to 9000 --jobs 4");
    AddSweepOptions(*command, *options,
                    "threads that score the IFs; the ranking is the same (default 1)");
    // The closures share ownership of the options because CLI11 writes to them after this function
    // has returned; action is held by reference and must outlive the parse.
    command->callback([options, &action] {
        action = [options](std::ostream& out, std::ostream& err) { WriteScan(*options, out, err); };
    });
}

} // namespace tarnwick
