#pragma once

#include "BandPlan.h"
#include "CommonOptions.h"
#include "SpurSearch.h"

#include <cstdint>

namespace tarnwick {

// The plan and settings of one calculation, as the window's recalculation pass has them.
struct TCalculation {
    TBands Bands; // guard ranges and feasibility limited for the IF and gap
    double IFMHz = 0;
    std::int32_t MaxOrderRX = 0;
    std::int32_t MaxOrderTX = 0;
    TSpurView View = TSpurView::svBoth;
};

// Reads the map (or takes the built-in plan and its settings), applies the options over the
// map's settings and limits the bands. Throws TError for a map that does not load and for an
// IF or gap that is not a whole number, with the system's messages.
TCalculation PrepareCalculation(const TCommonOptions& options);

// The ordered spur list of the calculation.
TSpurs FindSpurs(const TCalculation& calculation);

} // namespace tarnwick
