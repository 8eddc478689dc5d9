#include "engine/FilterRequirements.h"
#include "engine/Error.h"

#include "engine/FilterPoles.h"
#include "engine/PositiveLO.h"
#include "engine/RequirementRule.h"
#include "engine/ResponseKind.h"
#include "engine/ResponseSearch.h"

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
    // No entry fails its target when the one with the worst margin does not.
    verdict.Met = !verdict.MissesBand && !(verdict.Worst && FailsTarget(entries[*verdict.Worst]));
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

// The rule of the settings' table and targets, none without a table; fails (TError
// RequirementsNeedIF) for an IF of 0 or below.
std::optional<TRequirementRule> RuleFor(const TRequirementSettings& settings) {
    if (!(settings.IFMHz > 0))
        throw TError(RequirementsNeedIF);
    std::optional<TRequirementRule> rule;
    if (settings.Mixer)
        rule.emplace(*settings.Mixer, settings.Targets);
    return rule;
}

// The entries most bands can have: what a band's list reserves.
std::size_t EntriesPerBand(const TRequirementSettings& settings) {
    return (settings.ListRX ? ReceivePairs(settings.MaxOrderRX) : 0) +
           (settings.ListTX ? EmissionPairs(settings.MaxOrderTX) : 0);
}

// Appends the entries and the needs of one band that has responses, its figures' entries
// counted in `into`.
void AddBandRequirements(const TBand& band, std::int32_t index,
                         const TRequirementSettings& settings,
                         const std::optional<TRequirementRule>& rule, TFilterRequirements& into) {
    const std::optional<TPassband> passband = PassbandOf(band);
    std::optional<TFilterRejection> filter;
    if (band.Filter)
        filter.emplace(*band.Filter, band.FMin, band.FMax);
    std::vector<TResponse>& entries = into.Entries;
    const std::size_t first = entries.size();
    const auto add = [&](TResponse r, const TNeed* need) {
        r.Band = index;
        r.Order = std::abs(r.HarmSig) + std::abs(r.HarmLO);
        r.InBand = MeetsGuardRange(band, r.FreqLo, r.FreqHi);
        if (!need || ApplyNeed(r, *need, passband, filter))
            entries.push_back(r);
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
    SortBandEntries(entries, first);
    TBandFilterNeeds needs{index, {}, {}, {}, {}};
    if (filter) {
        needs.PassbandLoss = filter->PassbandLoss();
        if (rule)
            needs.Verdict = VerdictOf(entries, first, needs.PassbandLoss.value());
    }
    if (rule && passband) {
        if (settings.ListRX)
            needs.Rx = SidePoles(entries, first, true);
        if (settings.ListTX)
            needs.Tx = SidePoles(entries, first, false);
    }
    into.Bands.push_back(needs);
}

} // namespace

const char* VerdictText(const TFilterVerdict& verdict) {
    if (verdict.MissesBand)
        return "misses band";
    return verdict.Met ? "met" : "not met";
}

TFilterRequirements FindFilterRequirements(const TBands& bands,
                                           const TRequirementSettings& settings) {
    const std::optional<TRequirementRule> rule = RuleFor(settings);
    TFilterRequirements result;
    // As many entries as the bands can have, so that the list is not moved as it grows; a huge
    // plan at high orders reserves no more than a bound and grows beyond it if it must.
    constexpr std::size_t mostReserved = 1 << 16;
    result.Entries.reserve(std::min(
        mostReserved, EntriesPerBand(settings) * static_cast<std::size_t>(std::count_if(
                                                     bands.begin(), bands.end(), HasResponses))));
    for (std::size_t i = 0; i < bands.size(); ++i)
        if (HasResponses(bands[i]))
            AddBandRequirements(bands[i], static_cast<std::int32_t>(i), settings, rule, result);
    return result;
}

void ForEachBandRequirements(const TBands& bands, const TRequirementSettings& settings,
                             const std::function<void(const TFilterRequirements&)>& visit) {
    const std::optional<TRequirementRule> rule = RuleFor(settings);
    TFilterRequirements band;
    band.Entries.reserve(EntriesPerBand(settings));
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (!HasResponses(bands[i]))
            continue;
        band.Entries.clear();
        band.Bands.clear();
        AddBandRequirements(bands[i], static_cast<std::int32_t>(i), settings, rule, band);
        visit(band);
    }
}

TFilterRequirements BandRequirements(const TBands& bands, const TRequirementSettings& settings,
                                     std::size_t band) {
    const std::optional<TRequirementRule> rule = RuleFor(settings);
    TFilterRequirements result;
    if (HasResponses(bands.at(band)))
        AddBandRequirements(bands[band], static_cast<std::int32_t>(band), settings, rule, result);
    return result;
}

} // namespace tarnwick
