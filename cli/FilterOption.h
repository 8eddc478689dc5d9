#pragma once

#include "TWorkingSet.h"

#include <string>

namespace tarnwick {

// Gives a band of the working set the filter one --filter option names: "N=FILE" (a Touchstone
// or CSV loss curve) or "N=butterworth:POLES[:F1:F2]" (kHz; the edges default to the band's
// passband as the requirements use it), N the band's number from 0. A malformed option is bad
// usage (TUsageError); a file or model that is no filter fails (TError naming file and line).
void ApplyFilterOption(TWorkingSet& work, const std::string& option);

} // namespace tarnwick
