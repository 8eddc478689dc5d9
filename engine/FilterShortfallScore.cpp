#include "BandFilter.h"
#include "FilterRequirements.h"
#include "RequirementRule.h"
#include "ResponseSearch.h"
#include "TextConvert.h"

#include <algorithm>
#include <optional>

// The weighting scores every IF of a sweep, so it visits only the entries that need rejection,
// without listing them; the figures are FindFilterRequirements'.

namespace tarnwick {

double FilterShortfallScore(const TBands& bands, const TRequirementSettings& settings) {
    if (!settings.Mixer)
        throw TError(ShortfallNeedsTable);
    const TRequirementRule rule(*settings.Mixer, settings.Targets);
    const auto asksRejection = [](const TNeed& need) { return need.Listed && need.Required() > 0; };
    double total = 0;
    for (const TBand& band : bands) {
        if (!HasResponses(band))
            continue;
        std::optional<TFilterRejection> filter;
        if (band.Filter)
            filter.emplace(*band.Filter, band.FMin, band.FMax);
        const auto shortfall = [&](const TNeed& need, double lo, double hi) {
            const double rejection = filter ? filter->OverRange(lo, hi).Rejection : 0;
            total += std::max(0.0, need.Required() - rejection);
            return true;
        };
        if (settings.ListRX)
            ForEachReceiveResponse(
                band, settings.IFMHz, settings.MaxOrderRX,
                [&](std::int32_t m, std::int32_t n, std::int32_t, double lo, double hi) {
                    return shortfall(rule.Receive(m, n), lo, hi);
                },
                [&](std::int32_t m, std::int32_t n) { return asksRejection(rule.Receive(m, n)); });
        if (settings.ListTX)
            ForEachEmission(
                band, settings.IFMHz, settings.MaxOrderTX,
                [&](std::int32_t m, std::int32_t n, double lo, double hi) {
                    return shortfall(rule.Transmit(m, n), lo, hi);
                },
                [&](std::int32_t m, std::int32_t n) { return asksRejection(rule.Transmit(m, n)); });
    }
    return total;
}

} // namespace tarnwick
