#include "engine/Error.h"
#include "engine/FilterPoles.h"
#include "engine/FilterRequirements.h"
#include "engine/NeededEntries.h"
#include "engine/PositiveLO.h"
#include "engine/RequirementRule.h"
#include "engine/ResponseSearch.h"

#include <algorithm>
#include <cmath>

// The weighting scores every IF of a sweep, so it visits the entries without listing or sorting
// them, and stops a side as soon as it counts in full; the figures are FindFilterRequirements'.

namespace tarnwick {

namespace {

constexpr std::int64_t FullCount = 100;

// Counts one entry that asks rejection into the side's running figure; false once the side
// counts in full.
bool CountEntry(const TNeed& need, double lo, double hi, const TPassband& passband,
                std::int64_t& count) {
    if (passband.Meets(lo, hi)) {
        count = FullCount;
        return false;
    }
    const double x = EdgeDistance(passband, NearestEnd(lo, hi, passband));
    // An N-pole filter gives at least 20 N log10(x) dB, so the entry needs at most this many;
    // when that cannot raise the figure its exact count is not worth working out.
    if (x > 1 && std::ceil(need.Required() / (20 * std::log10(x))) < static_cast<double>(count))
        return true;
    const std::optional<std::int64_t> poles = PolesFor(need.Rejection, x);
    count = poles ? std::max(count, std::min(*poles, FullCount)) : FullCount;
    return count < FullCount;
}

} // namespace

double FilterPolesScore(const TBands& bands, const TRequirementSettings& settings) {
    if (!settings.Mixer)
        throw TError(PolesNeedTable);
    return FilterPolesScore(bands, settings, TRequirementRule(*settings.Mixer, settings.Targets));
}

double FilterPolesScore(const TBands& bands, const TRequirementSettings& settings,
                        const TRequirementRule& rule) {
    const std::int64_t sides = std::int64_t{settings.ListRX} + std::int64_t{settings.ListTX};
    std::int64_t total = 0;
    if (!(settings.IFMHz > 0)) {
        for (const TBand& band : bands)
            total += HasResponses(band) ? sides * FullCount : 0;
        return static_cast<double>(total);
    }
    for (const TBand& band : bands) {
        if (!HasResponses(band))
            continue;
        const std::optional<TPassband> passband = PassbandOf(band);
        if (!passband)
            continue;
        for (const bool rx : {true, false}) {
            std::int64_t count = 0;
            ForEachNeededEntry(band, settings, rule, rx,
                               [&](const TNeed& need, double lo, double hi) {
                                   return CountEntry(need, lo, hi, *passband, count);
                               });
            total += count;
        }
    }
    return static_cast<double>(total);
}

} // namespace tarnwick
