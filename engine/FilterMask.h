#pragma once

#include "engine/BandPlan.h"
#include "engine/FilterRequirements.h"

#include <cstddef>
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

// The part of one entry's range that a mask takes (MHz, ends inclusive) and what it asks there.
struct TMaskPart {
    std::size_t Entry = 0; // its index in the requirements' entries
    double Lo = 0;
    double Hi = 0;
    double Required = 0;

    bool operator==(const TMaskPart&) const = default;
};

// The parts of one side's entries that set a band's mask, ascending by Lo: of every entry that
// needs rejection, its whole range when that does not meet the filter's passband (the band's
// guard range when it has none), else what lies below and above the passband, its edges
// included. No filter passes what the entry asks there just because the entry also reaches
// into the passband.
std::vector<TMaskPart> MaskParts(const TFilterRequirements& requirements, const TBands& bands,
                                 std::int32_t band, bool rx);

// What one side of a band's mask asks over the frequencies [lo, hi] (MHz) and what sets it: the
// largest requirement of the parts (MaskParts) that meet them, which is the highest the mask
// (BandMask) reaches there, and the entries whose parts ask that much, each once, in the order of
// their parts. No entries: the mask is 0 dB there.
struct TMaskSetting {
    double Required = 0;
    std::vector<std::size_t> Entries; // their indices in the requirements' entries
};

TMaskSetting MaskSetting(const TFilterRequirements& requirements, const TBands& bands,
                         std::int32_t band, bool rx, double lo, double hi);

// The rejection one side of a band's filter must give, frequency by frequency: the largest
// requirement of the parts (MaskParts) that cover it. Touching neighbours that ask the same are
// joined.
TMask BandMask(const TFilterRequirements& requirements, const TBands& bands, std::int32_t band,
               bool rx);

} // namespace tarnwick
