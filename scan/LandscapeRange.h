#pragma once

#include <cstdint>
#include <utility>

namespace tarnwick {

// An end of a landscape's IF range (kHz) from a position on its axis: made whole (the first end
// rounded up, the last down), held within the 32-bit range and kept off 0, which no range may
// start or end at.
std::int32_t LandscapeRangeEnd(double key, bool first);

// The landscape's range around an IF when nothing else is said: IF - 500 .. IF + 500 kHz with
// its ends made as LandscapeRangeEnd makes them (IF 500 gives 1 .. 1000).
std::pair<std::int32_t, std::int32_t> LandscapeRangeAround(std::int32_t ifKHz);

} // namespace tarnwick
