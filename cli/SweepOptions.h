#pragma once

#include "CommonOptions.h"
#include "ScanSettings.h"
#include "ScoreSettings.h"
#include "WorkingSetOptions.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace tarnwick {

// What the commands that score a range of IFs (scan, landscape, zones) are given.
struct TSweepOptions {
    TCommonOptions Common;
    TWeightOptions Weight;
    std::optional<std::int32_t> From; // kHz
    std::optional<std::int32_t> To;   // kHz
    std::int32_t Jobs = 1;
};

// Adds the common options, --weight and --count, --from, --to and --jobs (jobsHelp says what stays
// the same for any number of threads).
void AddSweepOptions(CLI::App& command, TSweepOptions& options, const std::string& jobsHelp);

// The range a sweep takes when none is given: the Scan IF window's IF - 500 .. IF + 500 kHz (held
// within the 32-bit range), or the IF Landscape page's, whose ends also keep off 0.
enum class TDefaultRange { Sweep, Landscape };

// The sweep's settings: the working set's orders and view, the weighting, and the range given,
// by default the one around the working set's IF. Level weighting without a mixer table is bad
// usage (TUsageError).
TScanSettings SweepSettings(const TSweepOptions& options, TWorkingSet& work,
                            TDefaultRange defaultRange);

} // namespace tarnwick
