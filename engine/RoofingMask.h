#pragma once

#include "engine/FilterMask.h"
#include "engine/FilterPoles.h"
#include "engine/SecondStage.h"

#include <cstdint>
#include <optional>
#include <span>

namespace tarnwick {

// The roofing filter's passband (MHz): the 3 dB edges IF1 - B/2 and IF1 + B/2 of the stage's
// bandwidth B around IF1 (kHz).
TPassband RoofingPassband(const TSecondStage& stage, std::int32_t if1KHz);

// What the roofing filter must reject, from the roofing entries (each at one frequency at the
// first-IF port): every entry that needs rejection as a spike at its frequency (MHz), the larger
// requirement where two meet, ascending; and the poles the filter needs, the most any entry
// needs, or none and InBand when an entry that needs rejection lies within the roofing edges.
struct TRoofingNeeds {
    TMask Mask;
    std::optional<std::int64_t> Poles; // none when nothing needs rejection, or InBand
    bool InBand = false;

    bool operator==(const TRoofingNeeds&) const = default;
};

TRoofingNeeds RoofingNeedsOf(std::span<const TRoofingEntry> entries);

// What the roofing mask asks over [lo, hi] (MHz) and the entries that set it there: the largest
// requirement of the entries within it and their indices, in the entries' order.
TMaskSetting RoofingMaskSetting(std::span<const TRoofingEntry> entries, double lo, double hi);

} // namespace tarnwick
