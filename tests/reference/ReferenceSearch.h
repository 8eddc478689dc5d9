#pragma once

#include "engine/BandPlan.h"
#include "engine/SpurSearch.h"

#include <cstdint>

namespace tarnwick::reference {

// Candidate RF (MHz) of the pair (m, n) under the scheme; false for the scheme's wanted pair,
// a zero divisor or an unknown scheme.
bool ReceiveCandidate(std::int32_t transform, std::int32_t m, std::int32_t n, double ifMHz,
                      double& rfMHz);

// Product range of m*IF + n*LO over the band's LO range, met with and clipped to the guard
// range; false when the product is dropped.
bool TransmitRange(const TBand& band, std::int32_t m, std::int32_t n, double ifMHz, double& lo,
                   double& hi);

// Both searches and the ordering, written out step by step.
TSpurs SearchSpurs(const TBands& bands, double ifMHz, std::int32_t maxOrderRX,
                   std::int32_t maxOrderTX, TSpurView view);

// Repeated passes of adjacent swaps on (FreqLo, Order) until a pass swaps nothing.
void OrderSpurs(TSpurs& spurs);

} // namespace tarnwick::reference
