#pragma once

#include "engine/BandPlan.h"

#include <cstddef>
#include <vector>

namespace tarnwick {

// A band whose FMin is above its FMax is kept as it is: no receive spur is ever found inside it,
// while its transmit products and filter figures are computed. Wherever the plan is scored or
// shown, such a band is pointed out.
inline bool FMinAboveFMax(const TBand& band) {
    return band.FMin > band.FMax;
}

// The indices of such bands, in plan order.
std::vector<std::size_t> BandsWithFMinAboveFMax(const TBands& bands);

} // namespace tarnwick
