#pragma once

#include "WorkingSetOptions.h"
#include "engine/QualityScore.h"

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

// The weighting the options ask for. One that needs a mixer table without one is bad usage
// (TUsageError).
TWeighting ChosenWeighting(const TWorkingSet& work, const TWeightOptions& options);

} // namespace tarnwick
