#pragma once

#include "BandPlan.h"

#include <QString>

#include <cstdint>

namespace tarnwick {

// The names of the selected bands that would have no positive LO at the IF (kHz), each in
// double quotation marks, in plan order, joined by ", "; empty when the plan works there.
QString BandsWithoutLOText(const TBands& bands, std::int32_t ifKHz);

} // namespace tarnwick
