#pragma once

#include "engine/BandPlan.h"
#include "engine/PositiveLO.h"

#include <cstdint>
#include <vector>

namespace tarnwick {

// The plan works at the IF (kHz) when every selected band has a positive LO there. Unlike the
// bands' Feasible flags, which hold for the IF they were limited at, this is asked per IF.
bool PlanWorksAt(const TBands& bands, std::int32_t ifKHz);

// Indices (in plan order) of the selected bands that have no positive LO at the IF (kHz).
std::vector<std::int32_t> BandsWithoutLO(const TBands& bands, std::int32_t ifKHz);

// The IFs at which the plan works form one stretch, the one every selected band leaves: above
// every selected "RF + LO" band's FMax and below every selected "RF - LO" band's FMin.
TIFStretch WorkingIFs(const TBands& bands);

} // namespace tarnwick
