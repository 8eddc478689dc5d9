#pragma once

#include "BandPlan.h"

#include <cstdint>
#include <limits>

namespace tarnwick {

// A stretch of IFs, bounds in kHz and exclusive; an open side lies beyond the 32-bit range.
struct TIFStretch {
    std::int64_t Above = std::numeric_limits<std::int64_t>::min(); // IF > Above ...
    std::int64_t Below = std::numeric_limits<std::int64_t>::max(); // ... and IF < Below

    bool Contains(std::int64_t ifKHz) const { return Above < ifKHz && ifKHz < Below; }
};

// The IFs at which the scheme gives a positive LO over the whole band [fMinKHz, fMaxKHz]:
// "IF = LO - RF" at every IF, "IF = RF - LO" below FMin, "IF = RF + LO" above FMax (an IF on the
// edge leaves a zero LO there). Only the edge the scheme looks at matters, so an inverted band
// is taken as it is. A scheme outside 1..3 has no LO to be positive and leaves every IF.
TIFStretch PositiveLOIFs(std::int32_t transform, std::int32_t fMinKHz, std::int32_t fMaxKHz);

// Whether the scheme gives a positive LO over the whole band [fMinKHz, fMaxKHz] at the IF (kHz,
// any 32-bit value), as PositiveLOIFs has it.
inline bool HasPositiveLO(std::int32_t transform, std::int32_t fMinKHz, std::int32_t fMaxKHz,
                          std::int32_t ifKHz) {
    return PositiveLOIFs(transform, fMinKHz, fMaxKHz).Contains(ifKHz);
}

// The same for a band under its own scheme.
inline bool HasPositiveLO(const TBand& band, std::int32_t ifKHz) {
    return HasPositiveLO(band.Transform, band.FMin, band.FMax, ifKHz);
}

} // namespace tarnwick
