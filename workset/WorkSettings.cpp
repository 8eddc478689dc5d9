/*
 * Forces single settings into their permitted values and converts a whole set for a map file.
 */
#include "workset/WorkSettings.h"

#include <algorithm>
#include <string>

namespace tarnwick {

std::int32_t OrderInRange(std::int32_t order) {
    // 1 becomes 2, 60 becomes 50.
    return std::clamp(order, MinOrder, MaxOrder);
}

std::int32_t GapModeInRange(std::int32_t gapMode) {
    return gapMode == gmPercent || gapMode == gmKHz ? gapMode : -1;
}

TMapSettings MapSettingsOf(const TWorkSettings& settings) {
    // Filled by position: swapping the two orders would still compile.
    return {std::to_string(settings.IFKHz), settings.MaxOrderRX, settings.MaxOrderTX,
            settings.GapMode, std::to_string(settings.Gap)};
}

} // namespace tarnwick
