/*
 * Turns optional figures into output cells, giving an empty string for a missing one so that later
 * columns keep their place.
 */
#include "RequirementText.h"

#include "engine/NumberFormat.h"

namespace tarnwick {

std::string PolesText(const std::optional<std::int64_t>& poles, bool inBand) {
    // Tested first, so any count passed along with it is ignored.
    if (inBand)
        return "in band";
    return poles ? std::to_string(*poles) : std::string();
}

std::string OptionalNumberText(const std::optional<double>& value) {
    return value ? RoundTrip(*value) : std::string();
}

} // namespace tarnwick
