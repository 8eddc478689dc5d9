/*
 * Turns the requirements of one side of a band into a rejection mask over frequency. MaskParts
 * finds the side's entries by bisection and cuts them at the passband; MaskSetting and BandMask
 * both start from its parts, so the entries named for a range match the mask drawn there. The
 * requirements must belong to the given plan, since the band index selects from both.
 */
#include "engine/FilterMask.h"

#include "engine/FilterPoles.h"

#include <algorithm>
#include <queue>
#include <utility>

namespace tarnwick {

namespace {

// Exact comparison of the ends is enough, because BandMask takes neighbouring ends from the same
// point.
void Append(TMask& mask, TMaskInterval interval) {
    if (!mask.empty() && mask.back().Hi == interval.Lo && mask.back().Required == interval.Required)
        mask.back().Hi = interval.Hi;
    else
        mask.push_back(interval);
}

} // namespace

std::vector<TMaskPart> MaskParts(const TFilterRequirements& requirements, const TBands& bands,
                                 std::int32_t band, bool rx) {
    // Throws std::out_of_range for an index outside the plan, before any entry is looked at.
    const TBand& shown = bands.at(static_cast<std::size_t>(band));
    const TPassband passband = PassbandOf(shown).value_or(GuardRangeOf(shown));
    const auto p1 = static_cast<double>(passband.P1);
    const auto p2 = static_cast<double>(passband.P2);
    // The entries are ordered by band, then receive before transmit.
    const std::pair side(band, !rx);
    const auto key = [](const TResponse& r) { return std::pair(r.Band, !r.IsRX); };
    const auto begin = requirements.Entries.begin();
    const auto first = std::partition_point(begin, requirements.Entries.end(),
                                            [&](const TResponse& r) { return key(r) < side; });
    const auto last = std::partition_point(first, requirements.Entries.end(),
                                           [&](const TResponse& r) { return key(r) == side; });
    std::vector<TMaskPart> parts;
    for (auto r = first; r != last; ++r) {
        const double required = r->Required.value_or(0);
        // Written as a negation so that NaN is skipped along with zero and a missing requirement.
        if (!(required > 0))
            continue;
        const auto entry = static_cast<std::size_t>(r - begin);
        if (!passband.Meets(r->FreqLo, r->FreqHi)) {
            parts.push_back({entry, r->FreqLo, r->FreqHi, required});
            continue;
        }
        // With a passband of 10 to 20, an entry from 5 to 30 gives 5 to 10 and 20 to 30, and one
        // from 12 to 18 gives nothing. The min and max matter for a range that meets the passband
        // only through the tolerance of Meets: its part must not reach beyond the entry.
        if (r->FreqLo < p1)
            parts.push_back({entry, r->FreqLo, std::min(r->FreqHi, p1), required});
        if (r->FreqHi > p2)
            parts.push_back({entry, std::max(r->FreqLo, p2), r->FreqHi, required});
    }
    // Cutting breaks the order of the entries, as an upper part starts at P2 and may precede a
    // lower one; the sweep in BandMask needs ascending Lo.
    std::sort(parts.begin(), parts.end(),
              [](const TMaskPart& a, const TMaskPart& b) { return a.Lo < b.Lo; });
    return parts;
}

TMaskSetting MaskSetting(const TFilterRequirements& requirements, const TBands& bands,
                         std::int32_t band, bool rx, double lo, double hi) {
    std::vector<TMaskPart> meeting;
    TMaskSetting setting;
    for (const TMaskPart& part : MaskParts(requirements, bands, band, rx)) {
        if (part.Lo <= hi && part.Hi >= lo) {
            meeting.push_back(part);
            setting.Required = std::max(setting.Required, part.Required);
        }
    }
    // A second pass, because the largest requirement is known only once every part has been seen.
    for (const TMaskPart& part : meeting) {
        // An entry straddling the passband has a part on either side.
        if (part.Required == setting.Required &&
            std::find(setting.Entries.begin(), setting.Entries.end(), part.Entry) ==
                setting.Entries.end())
            setting.Entries.push_back(part.Entry);
    }
    return setting;
}

TMask BandMask(const TFilterRequirements& requirements, const TBands& bands, std::int32_t band,
               bool rx) {
    const std::vector<TMaskPart> ranges = MaskParts(requirements, bands, band, rx);
    std::vector<double> points;
    for (const TMaskPart& r : ranges) {
        points.push_back(r.Lo);
        points.push_back(r.Hi);
    }
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());

    // Sweeps the points upwards with the covering entries in a heap by requirement; an entry
    // that ended below the point is dropped when it comes to the top.
    std::priority_queue<std::pair<double, double>> active; // (required, hi)
    std::size_t next = 0;
    TMask mask;
    double before = 0; // the requirement just below the point
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double p = points[i];
        for (; next < ranges.size() && ranges[next].Lo == p; ++next)
            active.push({ranges[next].Required, ranges[next].Hi});
        // Ends are inclusive, so an entry ending exactly at the point still counts for the
        // requirement at it and is dropped only afterwards, for the stretch above.
        while (!active.empty() && active.top().second < p)
            active.pop();
        const double at = active.empty() ? 0 : active.top().first;
        while (!active.empty() && active.top().second <= p)
            active.pop();
        // The last point has no stretch above it; this zero also keeps points[i + 1] below within
        // bounds.
        const double after = active.empty() || i + 1 == points.size() ? 0 : active.top().first;
        // A peak at a single frequency: 40 dB over 10 to 20 with 60 dB at 15 alone gives 10 to 15
        // at 40, 15 to 15 at 60 and 15 to 20 at 40. Otherwise a neighbouring stretch already holds
        // this value at its end.
        if (at > before && at > after)
            Append(mask, {p, p, at});
        if (after > 0)
            Append(mask, {p, points[i + 1], after});
        before = after;
    }
    return mask;
}

} // namespace tarnwick
