#pragma once

#include "workset/SweepJob.h"

#include <cstdint>

namespace tarnwick {

// The landscape of the sweep's range on `jobs` threads, with the sweep's progress bar on a
// terminal. Fails with the range's messages (CheckLandscapeRange).
TLandscape CliLandscape(const TSweepJob& sweep, std::int32_t jobs);

} // namespace tarnwick
