#pragma once

#include "engine/FilterRequirements.h"
#include "engine/RequirementRule.h"
#include "engine/ResponseSearch.h"

#include <cstdint>

namespace tarnwick {

// Calls visit(need, lo, hi) for every receive (rx) or transmit entry of the band that
// FindFilterRequirements would list as asking rejection, until visit returns false; nothing for a
// side the settings do not list. The pairs that ask none are passed over before their ranges are
// worked out. The band must have responses and the rule be made for the settings' table and
// targets.
template <class Visit>
void ForEachNeededEntry(const TBand& band, const TRequirementSettings& settings,
                        const TRequirementRule& rule, bool rx, Visit&& visit) {
    if (rx && settings.ListRX)
        ForEachReceiveResponse(
            band, settings.IFMHz, settings.MaxOrderRX,
            [&](std::int32_t m, std::int32_t n, std::int32_t, double lo, double hi) {
                return visit(rule.Receive(m, n), lo, hi);
            },
            [&](std::int32_t m, std::int32_t n) { return rule.Receive(m, n).AsksRejection(); });
    if (!rx && settings.ListTX)
        ForEachEmission(
            band, settings.IFMHz, settings.MaxOrderTX,
            [&](std::int32_t m, std::int32_t n, double lo, double hi) {
                return visit(rule.Transmit(m, n), lo, hi);
            },
            [&](std::int32_t m, std::int32_t n) { return rule.Transmit(m, n).AsksRejection(); });
}

} // namespace tarnwick
