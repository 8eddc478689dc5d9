#pragma once

#include "engine/BandPlan.h"

#include <cstdint>

namespace tarnwick::reference {

// Quality score of one IF (MHz) from a whole-kHz occupancy map: receive spurs per occupied
// kHz, transmit products per run of occupied kHz, weighted by 1/order or counted. The map also
// holds receive marks that fall below 0 kHz or above the highest guard edge.
double EvaluateIF(const TBands& bands, std::int32_t maxOrderRX, double ifMHz,
                  std::int32_t maxOrderTX, bool checkRX, bool checkTX, bool weightByOrder);

} // namespace tarnwick::reference
