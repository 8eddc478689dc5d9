#pragma once

#include "BandPlan.h"
#include "FilterRequirements.h"

#include <cstdint>
#include <vector>

namespace tarnwick {

// A stretch of frequencies (MHz, ends inclusive; a single frequency has Lo == Hi) and the
// rejection (dB) the filter must give there.
struct TMaskInterval {
    double Lo = 0;
    double Hi = 0;
    double Required = 0;

    bool operator==(const TMaskInterval&) const = default;
};

// Ascending; neighbours may share an end, where the larger requirement holds.
using TMask = std::vector<TMaskInterval>;

// The rejection one side of a band's filter must give, frequency by frequency: the largest
// requirement of the entries whose range covers it, taking only entries that need rejection and
// do not meet the filter's passband (the band's guard range when it has none). Touching
// neighbours that ask the same are joined.
TMask BandMask(const TFilterRequirements& requirements, const TBands& bands, std::int32_t band,
               bool rx);

} // namespace tarnwick
