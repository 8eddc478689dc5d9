#pragma once

#include "engine/BandPlan.h"

#include <cstdint>

// Second, deliberately plain implementation of the band plan rules, used only to cross-check
// the engine. It shares the engine's record types and nothing else.
namespace tarnwick::reference {

// Guard ranges and feasibility for an IF (kHz) and gap; gap modes other than 0 and 1 keep the
// guard ranges, schemes outside 1..3 keep Feasible. Percent products must fit in 32 bits.
void UpdateBandLimits(TBands& bands, std::int32_t ifKHz, std::int32_t gap, std::int32_t gapMode);

// First selected, feasible band of the scheme whose edges hold the frequency (MHz), or -1.
std::int32_t FindBand(const TBands& bands, std::int32_t transform, double freqMHz);

// LO of a tuned RF in whole kHz; 0 for an unknown scheme.
std::int64_t LOFrequencyKHz(std::int32_t transform, std::int64_t rfKHz, std::int64_t ifKHz);

// LO of a tuned RF in MHz, formed at extended precision and stored as a double.
double LOFrequencyMHz(std::int32_t transform, double rfMHz, double ifMHz);

} // namespace tarnwick::reference
