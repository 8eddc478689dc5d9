#pragma once

#include "Landscape.h"

#include <cstdint>

namespace tarnwick {

// The landscape of the settings' range on `jobs` threads, with the sweep's progress bar on a
// terminal. Fails with the range's messages (CheckLandscapeRange).
TLandscape CliLandscape(const TBands& bands, const TScanSettings& settings, std::int32_t jobs);

} // namespace tarnwick
