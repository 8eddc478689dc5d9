#pragma once

#include "BandPlan.h"
#include "BuiltInPlan.h"
#include "SpurSearch.h"

namespace tarnwick::testing {

// The built-in plan limited for IF 8867 kHz and a 3 % gap, as the program starts.
inline TBands WorkedExamplePlan() {
    TBands bands = BuiltInPlan();
    UpdateBandLimits(bands, 8867, 3, gmPercent);
    return bands;
}

inline constexpr double WorkedExampleIF = 8.867;

inline TSpurs WorkedExampleSpurs(std::int32_t rx = 15, std::int32_t tx = 7,
                                 TSpurView view = TSpurView::svBoth) {
    TSpurs spurs;
    SearchSpurs(WorkedExamplePlan(), spurs, WorkedExampleIF, rx, tx, view);
    return spurs;
}

} // namespace tarnwick::testing
