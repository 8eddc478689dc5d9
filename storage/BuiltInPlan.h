#pragma once

#include "engine/BandPlan.h"

#include <string>

namespace tarnwick {

// The five settings a band map carries besides its bands, as the window holds them.
struct TMapSettings {
    std::string IFFreq = "8867"; // IF box text (kHz), kept as typed
    std::int32_t MaxOrderRX = 15;
    std::int32_t MaxOrderTX = 7;
    std::int32_t GapMode = gmPercent; // gap-unit box index, -1 when nothing is selected
    std::string Gap = "3";            // gap box text, kept as typed

    bool operator==(const TMapSettings&) const = default;
};

// The ten amateur bands from 160 m to 10 m that the program starts with when there is no
// "default.ifm"; "All" (1.8 to 30 MHz) is present but not ticked.
TBands BuiltInPlan();

} // namespace tarnwick
