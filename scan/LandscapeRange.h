#pragma once

#include <cstdint>

namespace tarnwick {

// An end of a landscape's IF range (kHz) from a position on its axis: made whole (the first end
// rounded up, the last down), held within the 32-bit range and kept off 0, which no range may
// start or end at.
std::int32_t LandscapeRangeEnd(double key, bool first);

} // namespace tarnwick
