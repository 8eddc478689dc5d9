#pragma once

#include "Calculation.h"
#include "ScanSettings.h"

#include <CLI/CLI.hpp>

#include <optional>

namespace tarnwick {

// What score and scan weigh: the calculation's orders, view and mixer table, weighted by order
// unless counting. The IF range is left to the sweep.
inline TScanSettings ScoreSettings(const TCalculation& calculation, bool count) {
    TScanSettings settings;
    settings.MaxOrderRX = calculation.MaxOrderRX;
    settings.MaxOrderTX = calculation.MaxOrderTX;
    settings.CheckRX = ViewShowsRX(calculation.View);
    settings.CheckTX = ViewShowsTX(calculation.View);
    settings.WeightByOrder = !count;
    settings.Mixer = calculation.Mixer;
    return settings;
}

inline constexpr const char* CountHelp =
    "count occupied receive kHz and transmit runs instead of weighting them by 1/order "
    "(--weight count)";

// --weight order|count|level and its short form --count.
struct TWeightOptions {
    std::optional<TWeighting> Weight;
    bool Count = false;
};

void AddWeightOptions(CLI::App& command, TWeightOptions& options);

// The same with the weighting the options ask for. Level weighting without a mixer table is bad
// usage (TUsageError).
TScanSettings ScoreSettings(const TCalculation& calculation, const TWeightOptions& options);

} // namespace tarnwick
