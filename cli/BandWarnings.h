#pragma once

#include "engine/BandPlan.h"

#include <ostream>

namespace tarnwick {

// Writes one warning line naming the bands whose FMin is above FMax (FMinAboveFMax), if there
// are any, for a command that scores or ranks the plan; the command goes on as it would.
void WarnOfBandsWithFMinAboveFMax(const TBands& bands, std::ostream& err);

} // namespace tarnwick
