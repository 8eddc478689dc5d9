/*
 * Tests whether a scheme keeps the LO positive between a band's two edges.
 */
#include "workset/SchemeChoice.h"

#include "engine/PositiveLO.h"

namespace tarnwick {

bool SchemeFits(const TBand& band, std::int32_t transform, std::int32_t ifKHz) {
    return HasPositiveLO(transform, band.FMin, band.FMax, ifKHz);
}

} // namespace tarnwick
