#pragma once

#include "engine/BandPlan.h"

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

// Whether the band takes part in the results (its spurs, chart row, score and mask) at the IF
// its bands were last limited for (UpdateBandLimits or LimitAtIF): selected and feasible there.
// It equals TakesPartAt for that IF (a band of an unknown scheme keeps the Feasible it had).
inline bool TakesPart(const TBand& band) {
    return band.Selected && band.Feasible;
}

// The bands whose responses and emissions are worked out: those that take part, of a known
// scheme.
inline bool HasResponses(const TBand& band) {
    return TakesPart(band) && IsKnownScheme(band.Transform);
}

// The IFs (kHz) at which a band takes part in the results: for a selected band of one of the
// three schemes those at which it has a positive LO (PositiveLOIFs), for any other band none. It
// is what TakesPart says of the band limited for one IF; a sweep takes it at each IF it scores,
// as guard ranges do not depend on the IF.
TIFStretch TakingPartIFs(const TBand& band);

inline bool TakesPartAt(const TBand& band, std::int32_t ifKHz) {
    return TakingPartIFs(band).Contains(ifKHz);
}

// Limits the bands at the IF (kHz) as a sweep does: each band's Feasible becomes whether it takes
// part there; the guard ranges stay as they are.
void LimitAtIF(TBands& bands, std::int32_t ifKHz);

} // namespace tarnwick
