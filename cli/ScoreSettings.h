#pragma once

#include "ScanSettings.h"
#include "WorkingSetOptions.h"

#include <CLI/CLI.hpp>

#include <optional>

namespace tarnwick {

inline constexpr const char* CountHelp =
    "count occupied receive kHz and transmit runs instead of weighting them by 1/order "
    "(--weight count)";

// --weight order|count|level and its short form --count.
struct TWeightOptions {
    std::optional<TWeighting> Weight;
    bool Count = false;
};

void AddWeightOptions(CLI::App& command, TWeightOptions& options);

// What score and scan weigh: the working set's orders, view and mixer table with the weighting
// the options ask for, which becomes the working set's. The IF range is left to the sweep. Level
// weighting without a mixer table is bad usage (TUsageError).
TScanSettings ScoreSettings(TWorkingSet& work, const TWeightOptions& options);

} // namespace tarnwick
