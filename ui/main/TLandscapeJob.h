#pragma once

#include "TBackgroundRun.h"
#include "render/LandscapePicture.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace tarnwick {

// Computes a landscape off the window's thread from its own copy of the settings; it may stop
// early, returning anything, once control.Cancelled is set. Fails with an exception whose
// message the page shows.
using TLandscapeJob = std::function<TLandscape(TJobControl& control)>;

// The tip for one IF (kHz) of the values that the same settings gave, with its score and
// whether the plan works there; run on the window's thread.
using TLandscapeTip = std::function<QString(std::int32_t ifKHz, double quality, bool feasible)>;

} // namespace tarnwick
