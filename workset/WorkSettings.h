#pragma once

#include "engine/BandPlan.h"
#include "storage/BuiltInPlan.h"

#include <cstdint>

namespace tarnwick {

// Range of the highest receive and transmit orders.
inline constexpr std::int32_t MinOrder = 2;
inline constexpr std::int32_t MaxOrder = 50;

// The five settings a band map holds, as numbers.
struct TWorkSettings {
    std::int32_t IFKHz = 8867;
    std::int32_t MaxOrderRX = 15;     // MinOrder..MaxOrder
    std::int32_t MaxOrderTX = 7;      // MinOrder..MaxOrder
    std::int32_t GapMode = gmPercent; // gmPercent, gmKHz or -1 for no unit
    std::int32_t Gap = 3;             // percent or kHz, as GapMode says

    double IFMHz() const { return IFKHz / 1000.0; }

    bool operator==(const TWorkSettings&) const = default;
};

// An order held within MinOrder..MaxOrder.
std::int32_t OrderInRange(std::int32_t order);

// A gap unit as the settings keep it: a unit other than percent or kHz is none (-1).
std::int32_t GapModeInRange(std::int32_t gapMode);

// The settings as a map file writes them.
TMapSettings MapSettingsOf(const TWorkSettings& settings);

} // namespace tarnwick
