#pragma once

#include "engine/BandPlan.h"

namespace tarnwick {

// Moves band `from` to where a drop on row `to` puts it: taken out and inserted at `to`, so a
// band dragged down lands after the target and one dragged up before it; `to` = -1 (empty
// space below the rows) moves it to the end. Indices outside the plan move nothing.
void MoveBand(TBands& bands, int from, int to);

} // namespace tarnwick
