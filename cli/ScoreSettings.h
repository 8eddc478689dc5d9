#pragma once

#include "Calculation.h"
#include "ScanSettings.h"

namespace tarnwick {

// What score and scan weigh: the calculation's orders and view, weighted by order unless
// counting. The IF range is left to the sweep.
inline TScanSettings ScoreSettings(const TCalculation& calculation, bool count) {
    TScanSettings settings;
    settings.MaxOrderRX = calculation.MaxOrderRX;
    settings.MaxOrderTX = calculation.MaxOrderTX;
    settings.CheckRX = ViewShowsRX(calculation.View);
    settings.CheckTX = ViewShowsTX(calculation.View);
    settings.WeightByOrder = !count;
    return settings;
}

inline constexpr const char* CountHelp =
    "count occupied receive kHz and transmit runs instead of weighting them by 1/order";

} // namespace tarnwick
