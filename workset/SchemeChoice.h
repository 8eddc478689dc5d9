#pragma once

#include "engine/BandPlan.h"

#include <cstdint>

namespace tarnwick {

// Whether the band may take the scheme at the IF (kHz): the scheme gives a positive LO over the
// whole band there (HasPositiveLO). The band menu offers only such schemes.
bool SchemeFits(const TBand& band, std::int32_t transform, std::int32_t ifKHz);

} // namespace tarnwick
