/*
 * Sums the dB by which the entries' needs exceed what their bands' filters give, over both sides
 * of each band that has responses. The two-argument overload checks for a table and makes the
 * rule; the other does the sum and does not test settings.Mixer itself.
 */
#include "engine/BandFilter.h"
#include "engine/Error.h"
#include "engine/FilterRequirements.h"
#include "engine/NeededEntries.h"
#include "engine/PositiveLO.h"
#include "engine/RequirementRule.h"
#include "engine/ResponseSearch.h"

#include <algorithm>
#include <optional>

// The weighting scores every IF of a sweep, so it visits only the entries that need rejection,
// without listing them; the figures are FindFilterRequirements'.

namespace tarnwick {

double FilterShortfallScore(const TBands& bands, const TRequirementSettings& settings) {
    if (!settings.Mixer)
        throw TError(ShortfallNeedsTable);
    return FilterShortfallScore(bands, settings,
                                TRequirementRule(*settings.Mixer, settings.Targets));
}

double FilterShortfallScore(const TBands& bands, const TRequirementSettings& settings,
                            const TRequirementRule& rule) {
    double total = 0;
    for (const TBand& band : bands) {
        if (!HasResponses(band))
            continue;
        // Made once per band; stays empty without a filter, so a need of 30 dB then counts in
        // full.
        std::optional<TFilterRejection> filter;
        if (band.Filter)
            filter.emplace(*band.Filter, band.FMin, band.FMax);
        for (const bool rx : {true, false})
            ForEachNeededEntry(
                band, settings, rule, rx, [&](const TNeed& need, double lo, double hi) {
                    const double rejection = filter ? filter->OverRange(lo, hi).Rejection : 0;
                    // Spare rejection cannot offset a shortfall elsewhere: needs of 40 and 30
                    // against 25 and 50 add 15 + 0.
                    total += std::max(0.0, need.Required() - rejection);
                    // False would end this side's walk early.
                    return true;
                });
    }
    return total;
}

} // namespace tarnwick
