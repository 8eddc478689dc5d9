#pragma once

#include "engine/FilterTargets.h"
#include "engine/MixerTable.h"
#include "engine/SecondStage.h"
#include "workset/WorkSettings.h"

#include <optional>
#include <string>

namespace tarnwick {

// Everything of the working set that a map holds besides its bands, and the file it came
// from: what an undo step puts back together with the bands.
struct TPlanState {
    TWorkSettings Settings;
    std::optional<TMixer> Mixer;
    TTargets Targets;        // what the filters must achieve
    std::string MapFileName; // UTF-8, as the user named it; empty for the built-in plan
    std::optional<TSecondStage> SecondStage; // none: the plan converts once

    bool operator==(const TPlanState&) const = default;
};

} // namespace tarnwick
