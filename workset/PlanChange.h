#pragma once

#include "engine/BandPlan.h"
#include "workset/PlanState.h"

#include <cstddef>

namespace tarnwick {

// One change of the working set, kept small: the settings before and after, and the one run
// of bands that differs. Bands [First, First + Before.size()) of the earlier plan became After.
// Only the stored fields count (name, edges, tick, scheme, filter); guard ranges and feasibility
// are derived and recomputed by every recalculation.
struct TPlanChange {
    TPlanState SettingsBefore;
    TPlanState SettingsAfter;
    std::size_t First = 0;
    TBands Before;
    TBands After;

    bool ChangesBands() const { return !Before.empty() || !After.empty(); }
    bool ChangesAnything() const { return ChangesBands() || SettingsBefore != SettingsAfter; }
};

// The change that turns one working set into another.
TPlanChange MakePlanChange(const TBands& before, const TBands& after,
                           const TPlanState& settingsBefore, const TPlanState& settingsAfter);

// Replaces bands [first, first + count) of the plan with the given ones.
void ReplaceBands(TBands& bands, std::size_t first, std::size_t count, const TBands& with);

} // namespace tarnwick
