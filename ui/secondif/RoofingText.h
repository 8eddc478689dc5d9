#pragma once

#include "engine/SecondStage.h"

#include <QString>

#include <cstdint>
#include <span>

namespace tarnwick {

// The roofing graph's title: "Roofing filter   IF1 45000 kHz   IF2 455 kHz   B 15 kHz   Target
// 70 dB", the target with the separator given.
QString RoofingTitleText(std::int32_t if1KHz, const TSecondStage& stage, double target,
                         char separator);

// One roofing entry as a tip line: "second image 45.910 MHz   1*IF1-1*LO2   order 2   70.0 dB,
// 4 poles" (the kind, when it has one, first; the requirement and poles with a table).
QString RoofingEntryText(const TRoofingEntry& entry, char separator);

// The tip over the frequencies [lo, hi] (MHz) of the roofing graph: the requirement there and the
// entries that set it (RoofingMaskSetting), one a line; empty where the mask asks nothing.
QString RoofingTipText(std::span<const TRoofingEntry> entries, double lo, double hi,
                       char separator);

// The page's line on the roofing filter: "Roofing filter: 4 poles (second image at 45.910 MHz)",
// "Roofing filter: in band" or "Roofing filter: no rejection needed"; levels need a table.
QString RoofingSummaryText(std::span<const TRoofingEntry> entries, bool withTable, char separator);

} // namespace tarnwick
