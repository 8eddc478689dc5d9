#include "FilterRequirements.h"

#include "FilterPoles.h"
#include "RequirementRule.h"
#include "ResponseKind.h"
#include "ResponseSearch.h"
#include "TextConvert.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace tarnwick {

std::int64_t TSidePoles::Counted() const {
    if (InBand)
        return 100;
    return Poles ? std::min<std::int64_t>(*Poles, 100) : 0;
}

namespace {

// Fills the level, requirement, poles and margin of an entry; false when the table's limit leaves
// it out.
bool ApplyNeed(TResponse& r, const TNeed& need, const std::optional<TPassband>& passband,
               const std::optional<TFilterRejection>& filter) {
    if (!need.Listed)
        return false;
    r.Level = need.Level;
    r.Required = need.Required();
    r.LevelIsFloor = !need.Given;
    if (passband) {
        const TEntryPoles poles = EntryPoles(need.Rejection, r.FreqLo, r.FreqHi, *passband);
        r.Poles = poles.Poles;
        r.PolesInBand = poles.InBand;
    }
    if (filter) {
        const TRangeRejection rejection = filter->OverRange(r.FreqLo, r.FreqHi);
        r.Rejection = rejection.Rejection;
        r.Margin = rejection.Rejection - need.Required();
        r.BeyondData = rejection.BeyondData;
    }
    return true;
}

TFilterVerdict VerdictOf(const std::vector<TResponse>& entries, std::size_t first,
                         const TPassbandLoss& passband) {
    TFilterVerdict verdict;
    verdict.MissesBand = passband.Greatest > MostPassbandLoss;
    for (std::size_t i = first; i < entries.size(); ++i) {
        const TResponse& r = entries[i];
        if (!(r.Required.value_or(0) > 0) || !r.Margin)
            continue;
        if (!verdict.WorstMargin || *r.Margin < *verdict.WorstMargin) {
            verdict.WorstMargin = r.Margin;
            verdict.Worst = i;
        }
    }
    verdict.Met = !verdict.MissesBand && (!verdict.WorstMargin || *verdict.WorstMargin >= 0);
    return verdict;
}

// The side's figure from its entries: "in band" when some entry needs rejection no filter can
// give (the one needing most sets it), else the most poles (the entry needing most dB among
// those sets it).
TSidePoles SidePoles(const std::vector<TResponse>& entries, std::size_t first, bool rx) {
    TSidePoles side;
    side.Poles = 0;
    double worstRequired = 0;
    for (std::size_t i = first; i < entries.size(); ++i) {
        const TResponse& r = entries[i];
        if (r.IsRX != rx)
            continue;
        const double required = r.Required.value_or(0);
        if (r.PolesInBand) {
            if (!side.InBand || required > worstRequired) {
                side.InBand = true;
                side.Worst = i;
                worstRequired = required;
            }
        } else if (!side.InBand && r.Poles && *r.Poles > 0 &&
                   (*r.Poles > *side.Poles ||
                    (*r.Poles == *side.Poles && required > worstRequired))) {
            side.Poles = r.Poles;
            side.Worst = i;
            worstRequired = required;
        }
    }
    if (side.InBand)
        side.Poles.reset();
    return side;
}

// The (m, n, k) a receiver can answer within the order (ForEachReceiveResponse's caps).
std::size_t ReceivePairs(std::int32_t maxOrder) {
    std::size_t pairs = 0;
    for (std::int32_t m = 1; m <= std::min(maxOrder, MaxHarmonic); ++m)
        pairs += 2 * static_cast<std::size_t>(2 * std::min(maxOrder - m, MaxHarmonic) + 1);
    return pairs;
}

// The (m, n) products a transmitter can make within the order (ForEachEmission's caps).
std::size_t EmissionPairs(std::int32_t maxOrder) {
    std::size_t pairs = 0;
    const std::int32_t topM = std::min(maxOrder, MaxHarmonic);
    for (std::int32_t m = -topM; m <= topM; ++m)
        pairs += static_cast<std::size_t>(2 * std::min(maxOrder - std::abs(m), MaxHarmonic) + 1);
    return pairs;
}

// Sorts the entries from `first` on by their keys, moving each entry once.
void SortBandEntries(std::vector<TResponse>& entries, std::size_t first) {
    using TKey = std::tuple<bool, double, std::int32_t, std::int32_t, std::int32_t, std::size_t>;
    std::vector<TKey> keys;
    keys.reserve(entries.size() - first);
    for (std::size_t i = first; i < entries.size(); ++i) {
        const TResponse& r = entries[i];
        keys.emplace_back(!r.IsRX, r.FreqLo, r.HarmSig, r.HarmLO, r.Sign, i);
    }
    std::sort(keys.begin(), keys.end());
    std::vector<TResponse> sorted;
    sorted.reserve(keys.size());
    for (const TKey& key : keys)
        sorted.push_back(std::move(entries[std::get<5>(key)]));
    std::move(sorted.begin(), sorted.end(), entries.begin() + static_cast<std::ptrdiff_t>(first));
}

} // namespace

const char* VerdictText(const TFilterVerdict& verdict) {
    if (verdict.MissesBand)
        return "misses band";
    return verdict.Met ? "met" : "not met";
}

TFilterRequirements FindFilterRequirements(const TBands& bands,
                                           const TRequirementSettings& settings) {
    if (!(settings.IFMHz > 0))
        throw TError(RequirementsNeedIF);
    std::optional<TRequirementRule> rule;
    if (settings.Mixer)
        rule.emplace(*settings.Mixer, settings.Targets);
    TFilterRequirements result;
    // As many entries as the bands can have, so that the list is not moved as it grows; a huge
    // plan at high orders reserves no more than a bound and grows beyond it if it must.
    constexpr std::size_t mostReserved = 1 << 16;
    const std::size_t perBand = (settings.ListRX ? ReceivePairs(settings.MaxOrderRX) : 0) +
                                (settings.ListTX ? EmissionPairs(settings.MaxOrderTX) : 0);
    result.Entries.reserve(
        std::min(mostReserved, perBand * static_cast<std::size_t>(std::count_if(
                                             bands.begin(), bands.end(), HasResponses))));
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const TBand& band = bands[i];
        if (!HasResponses(band))
            continue;
        const auto index = static_cast<std::int32_t>(i);
        const std::optional<TPassband> passband = PassbandOf(band);
        std::optional<TFilterRejection> filter;
        if (band.Filter)
            filter.emplace(*band.Filter, band.FMin, band.FMax);
        const std::size_t first = result.Entries.size();
        const auto add = [&](TResponse r, const TNeed* need) {
            r.Band = index;
            r.Order = std::abs(r.HarmSig) + std::abs(r.HarmLO);
            r.InBand = MeetsGuardRange(band, r.FreqLo, r.FreqHi);
            if (!need || ApplyNeed(r, *need, passband, filter))
                result.Entries.push_back(r);
            return true;
        };
        if (settings.ListRX)
            ForEachReceiveResponse(
                band, settings.IFMHz, settings.MaxOrderRX,
                [&](std::int32_t m, std::int32_t n, std::int32_t k, double lo, double hi) {
                    TResponse r;
                    r.FreqLo = lo;
                    r.FreqHi = hi;
                    r.HarmSig = m;
                    r.HarmLO = n;
                    r.Sign = k;
                    r.Kind = ReceiveKind(band.Transform, m, n, k);
                    return add(r, rule ? &rule->Receive(m, n) : nullptr);
                });
        if (settings.ListTX)
            ForEachEmission(band, settings.IFMHz, settings.MaxOrderTX,
                            [&](std::int32_t m, std::int32_t n, double lo, double hi) {
                                TResponse r;
                                r.IsRX = false;
                                r.FreqLo = lo;
                                r.FreqHi = hi;
                                r.HarmSig = m;
                                r.HarmLO = n;
                                r.Kind = EmissionKind(band.Transform, m, n);
                                return add(r, rule ? &rule->Transmit(m, n) : nullptr);
                            });
        SortBandEntries(result.Entries, first);
        TBandFilterNeeds needs{index, {}, {}, {}, {}};
        if (filter) {
            needs.PassbandLoss = filter->PassbandLoss();
            if (rule)
                needs.Verdict = VerdictOf(result.Entries, first, needs.PassbandLoss.value());
        }
        if (rule && passband) {
            if (settings.ListRX)
                needs.Rx = SidePoles(result.Entries, first, true);
            if (settings.ListTX)
                needs.Tx = SidePoles(result.Entries, first, false);
        }
        result.Bands.push_back(needs);
    }
    return result;
}

} // namespace tarnwick
