#include "CliLandscape.h"

#include "ProgressBar.h"

#include <unistd.h>

#include <iostream>

namespace tarnwick {

TLandscape CliLandscape(const TSweepJob& sweep, std::int32_t jobs) {
    // Before the bar, so that a refused range leaves no trace of one.
    sweep.CheckLandscapeRange();
    const TIFRange range = sweep.Range();
    TProgressBar bar(std::cerr, isatty(STDERR_FILENO) != 0);
    TLandscapeRun run;
    run.Jobs = jobs;
    run.Progress = [&](std::int64_t done, std::int64_t total) {
        bar.Show(done, total, range.FirstIF + done - 1);
    };
    // Nothing cancels it, so there is always a result.
    return *sweep.Landscape(run);
}

} // namespace tarnwick
