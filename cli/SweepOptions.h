#pragma once

#include "CommonOptions.h"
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

// The sweep the options ask for: the working set's plan, orders and view, the weighting, and the
// range given, by default the one around the working set's IF. A weighting that needs
// a mixer table without one is bad usage (TUsageError).
TSweepJob SweepOf(const TSweepOptions& options, const TWorkingSet& work);

} // namespace tarnwick
