#pragma once

#include "engine/BandPlan.h"

#include <cstdint>

namespace tarnwick::testing {

// The quality score computed step by step as defined, on a dense map of one byte per kHz from
// the lowest receive mark (or 0) up to the largest guard limit plus 32 free cells: slow, plain,
// for comparison only.
double LiteralEvaluateIF(const TBands& bands, std::int32_t maxOrderRX, double ifMHz,
                         std::int32_t maxOrderTX, bool checkRX, bool checkTX, bool weightByOrder);

} // namespace tarnwick::testing
