#pragma once

#include "Calculation.h"
#include "CommonOptions.h"
#include "ScanSettings.h"
#include "ScoreSettings.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace tarnwick {

// Threads a sweep may be given.
inline constexpr std::int32_t MaxJobs = 256;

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

// The sweep's settings: the calculation's orders and view, the weighting, and the range given,
// by default the calculation's IF - 500 .. IF + 500 kHz (held within the 32-bit range). Level
// weighting without a mixer table is bad usage (TUsageError).
TScanSettings SweepSettings(const TSweepOptions& options, const TCalculation& calculation);

} // namespace tarnwick
