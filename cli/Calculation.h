#pragma once

#include "BandPlan.h"
#include "BuiltInPlan.h"
#include "CommonOptions.h"
#include "MixerTable.h"
#include "SpurSearch.h"
#include "TextConvert.h"

#include <cstdint>

namespace tarnwick {

// The plan and settings of one calculation, as the window's recalculation pass has them.
struct TCalculation {
    TBands Bands; // guard ranges and feasibility limited for the IF and gap
    double IFMHz = 0;
    std::int32_t MaxOrderRX = 0;
    std::int32_t MaxOrderTX = 0;
    TSpurView View = TSpurView::svBoth;
    std::optional<TMixer> Mixer; // the map's table or --mixer, with the level options applied
    TMapSettings Settings; // the map's settings with the options applied, as the map holds them
};

// A command line that cannot be used with the map it names (exit status 2).
class TUsageError : public TError {
  public:
    using TError::TError;
};

// Reads the map (or takes the built-in plan and its settings), applies the options over the
// map's settings and limits the bands. Throws TError for a map that does not load and for an
// IF or gap that is not a whole number, with the system's messages, and for a mixer table file
// that does not load. A level option without any table is bad usage (TUsageError).
TCalculation PrepareCalculation(const TCommonOptions& options);

// The ordered spur list of the calculation, without the entries below the mixer table's limit.
TSpurs FindSpurs(const TCalculation& calculation);

} // namespace tarnwick
