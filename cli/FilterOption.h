#pragma once

#include "engine/Error.h"
#include "workset/TWorkingSet.h"

#include <string>

namespace tarnwick {

// Gives a band of the working set the filter one --filter option names: "N=FILE" (a Touchstone
// or CSV loss curve) or "N=butterworth:POLES[:F1:F2]" (kHz; the edges default to the band's
// passband as the requirements use it), N the band's number from 0. A malformed option or model
// (poles or edges outside their range) is bad usage (TUsageError); a band not in the plan and a
// file that is no filter fail (TError, the file's naming file and line).
void ApplyFilterOption(TWorkingSet& work, const std::string& option);

} // namespace tarnwick
