/*
 * Rounds and clamps in double before the cast, which is undefined for values outside the 32-bit
 * range; a last end of 0.4 becomes 0, then -1.
 */
#include "scan/LandscapeRange.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnwick {

std::int32_t LandscapeRangeEnd(double key, bool first) {
    const double limit = std::numeric_limits<std::int32_t>::max();
    auto whole = static_cast<std::int32_t>(
        std::clamp(first ? std::ceil(key) : std::floor(key), -limit, limit));
    if (whole == 0)
        whole = first ? 1 : -1;
    return whole;
}

} // namespace tarnwick
