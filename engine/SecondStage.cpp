/*
 * Finds which inputs of a second mixer give a response, where those land at the antenna through
 * each band, and which tunings the LOs alone disturb. Two enumerators, ForEachRoofingResponse and
 * ForEachBirdie, walk the harmonics and hand exact integers to a callback; the Find functions
 * collect and sort these, the counting functions turn them into score terms. A frequency stays a
 * numerator over its harmonic until MHzOf divides it, so edge tests and sorting do not depend on
 * rounding. LO2 must be above 0 before either enumerator runs with a stage: the Find functions
 * throw otherwise, the score functions return zeros.
 */
#include "engine/SecondStage.h"

#include "engine/FilterPoles.h"
#include "engine/NumberFormat.h"
#include "engine/PositiveLO.h"
#include "engine/RequirementRule.h"
#include "engine/ResponseKind.h"
#include "engine/ResponseSearch.h"
#include "engine/SpurSearch.h"
#include "engine/TextConvert.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace tarnwick {

namespace {

[[noreturn]] void Fail(const char* key, const std::string& problem) {
    throw TSecondStageFault(key, problem);
}

void CheckWhole(const char* key, std::int64_t value, std::int64_t lo, std::int64_t hi) {
    if (value < lo || value > hi)
        Fail(key, QuotedText(std::to_string(value)) + " is not in " + std::to_string(lo) + ".." +
                      std::to_string(hi));
}

// An unset level passes, since it falls back to another source later. For a set one only the throw
// of CheckedMixerLevel matters, and its result is dropped.
void CheckLevel(const char* key, const std::optional<double>& level) {
    if (!level)
        return;
    // The error is rethrown as a TSecondStageFault so that it carries the key.
    try {
        CheckedMixerLevel(*level, RoundTrip(*level));
    } catch (const TError& e) {
        Fail(key, e.what());
    }
}

// Any value other than the first two schemes gets the RF + LO caption, so the result is never
// null.
const char* SchemeCaption(std::int32_t transform) {
    switch (transform) {
    case trLOminusRF:
        return "IF = LO - RF";
    case trRFminusLO:
        return "IF = RF - LO";
    default:
        return "IF = RF + LO";
    }
}

// kHz * divisor as MHz, divided once.
double MHzOf(std::int64_t scaledKHz, std::int64_t divisor) {
    // A numerator of 910 with divisor 2 gives 910 / 2000 = 0.455 MHz.
    return static_cast<double>(scaledKHz) / static_cast<double>(divisor * 1000);
}

// Whether a / p lies below b / q (p, q > 0), exactly, and on a tie whether the keys come first.
template <typename TKeys>
bool ExactlyBelow(std::int64_t a, std::int64_t p, const TKeys& aKeys, std::int64_t b,
                  std::int64_t q, const TKeys& bKeys) {
    // Cross-multiplying keeps the order because both denominators are positive. 455 / 1 and 910 /
    // 2 both come to 910, a true tie, which the keys then settle; as doubles, equal fractions
    // could round apart.
    if (a * q != b * p)
        return a * q < b * p;
    return aKeys < bKeys;
}

std::int32_t SecondOrder(const TSecondStage& stage, const TChainSettings& settings) {
    return stage.MaxOrderRX.value_or(settings.MaxOrderRX);
}

// Schemes 2 and 3 subtract one IF from the other, so LO2 can be 0 or negative with values that
// each pass CheckSecondStage.
void CheckSecondLO(const TSecondStage& stage, const TChainSettings& settings) {
    if (SecondLO(stage, settings.IF1KHz) <= 0)
        throw TError(NoSecondLOText(stage, settings.IF1KHz));
}

bool RoofingFits(const TSecondStage& stage, std::int32_t if1KHz) {
    // Strictly below, so that the lower edge IF1 - B/2 stays above 0: at IF1 = 455 a bandwidth of
    // 909 fits and 910 does not. The widening comes before the doubling, which could overflow 32
    // bits.
    return std::int64_t{stage.Bandwidth} < 2 * std::int64_t{if1KHz};
}

void CheckRoofing(const TSecondStage& stage, const TChainSettings& settings) {
    // The LO is tested first, so a stage that fails both tests reports the LO.
    CheckSecondLO(stage, settings);
    if (const std::optional<std::string> fault = RoofingBandwidthFault(stage, settings.IF1KHz))
        throw TError(*fault);
}

// The second mixer with its levels' rule, when it has a table.
class TSecondLevels {
  public:
    // Rule exists exactly when Mixer does, that is, when the stage or the first mixer brings a
    // table.
    TSecondLevels(const TSecondStage& stage, const TChainSettings& settings)
        : Mixer(SecondMixerOf(stage, settings.Mixer)) {
        if (Mixer)
            Rule.emplace(*Mixer, SecondTargetsOf(stage, settings.Targets));
    }
    TSecondLevels(const TSecondLevels&) = delete;
    TSecondLevels& operator=(const TSecondLevels&) = delete;

    // Null when there is no table. The pointer is into this object, so callers keep the
    // TSecondLevels alive while they use it.
    const TRequirementRule* RuleInUse() const { return Rule ? &*Rule : nullptr; }

  private:
    // Declared before Rule, so it is destroyed after the rule that was made from it.
    std::optional<TMixer> Mixer;
    std::optional<TRequirementRule> Rule;
};

// Calls visit(p, q, j, G) for every response of the second mixer listed at IF1, with its input
// g = G / p kHz: G = j IF2 - q LO2 > 0, the wanted conversion and (with a rule) the entries below
// the limit left out.
template <class Visit>
void ForEachRoofingResponse(const TSecondStage& stage, const TChainSettings& settings,
                            const TRequirementRule* rule, Visit&& visit) {
    const std::int64_t lo2 = SecondLO(stage, settings.IF1KHz);
    const std::int32_t order = SecondOrder(stage, settings);
    // p and |q| share the order: with order 15 and p = 3, q runs from -12 to 12. At p = order only
    // q = 0 is left.
    for (std::int32_t p = 1; p <= std::min(order, MaxHarmonic); ++p) {
        const std::int32_t topQ = std::min(order - p, MaxHarmonic);
        for (std::int32_t q = -topQ; q <= topQ; ++q) {
            // The level depends on p and q but not on j, so one test settles both signs.
            if (rule && !rule->Receive(p, q).Listed)
                continue;
            for (const std::int32_t j : {-1, 1}) {
                // Only p = 1 can be the wanted conversion; the same q and j at a higher p are
                // spurs and stay in.
                if (p == 1 && IsWantedReception(stage.Transform, q, j))
                    continue;
                // With IF1 = 10700, IF2 = 455 and IF = LO - RF, LO2 is 11155. Then q = -1, j = -1
                // gives 10700, the wanted input, while q = -1, j = 1 gives 11610, the image. At q
                // = 0, j = 1 gives 455 and j = -1 gives -455, which is dropped.
                const std::int64_t g = j * std::int64_t{stage.IF2} - q * lo2;
                if (g > 0)
                    visit(p, q, j, g);
            }
        }
    }
}

// The roofing filter's edges, kHz times 2: 2 IF1 -+ B.
struct TRoofingEdges {
    // Doubled because an odd bandwidth puts the edges on half kHz: IF1 = 10700 and B = 15 give
    // 21385 and 21415, meaning 10692.5 and 10707.5 kHz.
    std::int64_t Lo2 = 0;
    std::int64_t Hi2 = 0;

    // Whether g = G / p lies within them, ends included.
    bool Holds(std::int64_t g, std::int32_t p) const {
        // Both sides are scaled by 2p instead of dividing. For g = 21400 and p = 2 the test is
        // 42770 <= 42800 <= 42830, so it lies inside.
        return Lo2 * p <= 2 * g && 2 * g <= Hi2 * p;
    }
    // Dividing by 2000 undoes the doubling and turns kHz into MHz.
    TPassband Passband() const { return {Ext(Lo2) / 2000, Ext(Hi2) / 2000}; }
};

TRoofingEdges RoofingEdges(const TSecondStage& stage, std::int32_t if1KHz) {
    return {2 * std::int64_t{if1KHz} - stage.Bandwidth, 2 * std::int64_t{if1KHz} + stage.Bandwidth};
}

// The poles of the roofing filter at g = G / p for a need.
TEntryPoles RoofingPoles(const TNeed& need, std::int64_t g, std::int32_t p,
                         const TRoofingEdges& edges) {
    // Must come before the edge test: a response that needs no rejection costs 0 poles even inside
    // the passband. The negated form also sends a NaN here.
    if (!(need.Required() > 0))
        return {0, false};
    // Inside the passband the filter does not attenuate enough at any order, so there is no count
    // to give.
    if (edges.Holds(g, p))
        return {std::nullopt, true};
    const std::optional<std::int64_t> poles =
        PolesFor(need.Rejection, EdgeDistance(edges.Passband(), MHzOf(g, p)));
    // When PolesFor finds no count, the entry is marked in band too, so an empty count with a need
    // always has the flag set.
    return {poles, !poles};
}

// A roofing entry with its exact g = G / p.
struct TExactRoofing {
    TRoofingEntry Entry;
    std::int64_t G = 0;
};

std::vector<TExactRoofing> ExactRoofingEntries(const TSecondStage& stage,
                                               const TChainSettings& settings) {
    // The checks come first, since the enumeration and the edges below assume a positive LO2 and a
    // positive lower edge.
    CheckRoofing(stage, settings);
    // Has to outlive the enumeration, because rule points into it.
    const TSecondLevels levels(stage, settings);
    const TRequirementRule* rule = levels.RuleInUse();
    const TRoofingEdges edges = RoofingEdges(stage, settings.IF1KHz);
    std::vector<TExactRoofing> entries;
    ForEachRoofingResponse(stage, settings, rule,
                           [&](std::int32_t p, std::int32_t q, std::int32_t j, std::int64_t g) {
                               TRoofingEntry r;
                               r.AtIF1 = MHzOf(g, p);
                               r.HarmSig = p;
                               r.HarmLO = q;
                               r.Sign = j;
                               r.Order = p + std::abs(q);
                               r.Kind = ReceiveKind(stage.Transform, p, q, j);
                               // Without a rule the level, requirement and poles stay unset, which
                               // differs from a requirement of 0.
                               if (rule) {
                                   const TNeed& need = rule->Receive(p, q);
                                   r.Level = need.Level;
                                   r.Required = need.Required();
                                   r.LevelIsFloor = !need.Given;
                                   const TEntryPoles poles = RoofingPoles(need, g, p, edges);
                                   r.Poles = poles.Poles;
                                   r.PolesInBand = poles.InBand;
                               }
                               entries.push_back({r, g});
                           });
    // Sorted on G / p rather than on AtIF1, which is already rounded. The triple p, q, j is unique
    // per entry, so the order is fully determined although std::sort is not stable.
    std::sort(entries.begin(), entries.end(), [](const TExactRoofing& a, const TExactRoofing& b) {
        const TRoofingEntry& x = a.Entry;
        const TRoofingEntry& y = b.Entry;
        return ExactlyBelow(a.G, x.HarmSig, std::tuple(x.HarmSig, x.HarmLO, x.Sign), b.G, y.HarmSig,
                            std::tuple(y.HarmSig, y.HarmLO, y.Sign));
    });
    return entries;
}

// A band's edges and guard range as the chain and the birdies use them.
struct TBandSpan {
    std::int64_t Lo = 0; // the lower of FMin and FMax
    std::int64_t Hi = 0;
    std::int64_t GuardMin = 0;
    std::int64_t GuardMax = 0;
};

TBandSpan SpanOf(const TBand& band) {
    // The edges are put in ascending order, whereas the guard values are taken as they are.
    return {std::min(band.FMin, band.FMax), std::max(band.FMin, band.FMax), band.GuardMin,
            band.GuardMax};
}

// The RF range of a roofing response g = G / p through a band's first conversion, times p kHz:
// none when its upper end is at or below 0.
struct TChainRange {
    std::int64_t Lo = 0; // raised to 0
    std::int64_t Hi = 0;
    bool InBand = false;
};

std::optional<TChainRange> ChainRange(const TBand& band, const TBandSpan& span, std::int32_t if1KHz,
                                      std::int64_t g, std::int32_t p) {
    // d = IF1 - g when the LO lies above the RF, g - IF1 otherwise; times p.
    const std::int64_t offset =
        band.Transform == trLOminusRF ? p * std::int64_t{if1KHz} - g : g - p * std::int64_t{if1KHz};
    // The first LO moves with the tuning, so the response keeps a fixed offset from it. For a band
    // of 14000..14350 with IF = LO - RF, IF1 = 10700, g = 11610 and p = 1 the offset is -910, and
    // the range is 13090..13440 kHz.
    const std::int64_t hi = p * span.Hi + offset;
    if (hi <= 0)
        return std::nullopt;
    // Only the lower end can still be negative here, and the part below 0 is cut off.
    const std::int64_t lo = std::max<std::int64_t>(0, p * span.Lo + offset);
    // Two closed ranges meet when each starts no later than the other ends; the guard values are
    // scaled by p to match lo and hi.
    return TChainRange{lo, hi, lo <= p * span.GuardMax && hi >= p * span.GuardMin};
}

// Calls visit(a, b, k, T) for every birdie of the band, with its tuning t = T / a kHz.
template <class Visit>
void ForEachBirdie(const TBand& band, const std::optional<TSecondStage>& stage,
                   const TChainSettings& settings, Visit&& visit) {
    const std::int64_t if1 = settings.IF1KHz;
    // Without a stage the output IF is IF1 and LO2 counts as 0, which leaves a LO1 = IF1 as the
    // only condition.
    const std::int64_t out = stage ? stage->IF2 : if1;
    const std::int64_t lo2 = stage ? SecondLO(*stage, if1) : 0;
    const TBandSpan span = SpanOf(band);
    const bool inverted = band.FMin > band.FMax;
    const std::int32_t order = settings.MaxOrderRX;
    for (std::int32_t a = 1; a <= std::min(order, MaxHarmonic); ++a) {
        // Without a stage b stays at 0, as there is no second LO to mix with.
        const std::int32_t topB = stage ? std::min(order - a, MaxHarmonic) : 0;
        for (std::int32_t b = -topB; b <= topB; ++b) {
            for (const std::int32_t k : {-1, 1}) {
                // a LO1 = k IFout - b LO2, and t a = a LO1 -+ a IF1 by the band's scheme.
                const std::int64_t lo1 = k * out - b * lo2;
                // lo1 is a times LO1, so a value at or below 0 means no such LO exists.
                if (lo1 <= 0)
                    continue;
                // With IF1 = 10700, IF2 = 455, LO2 = 11155 and IF = LO - RF, the case a = 2, b =
                // -3, k = 1 gives lo1 = 455 + 33465 = 33920 and t = 33920 - 21400 = 12520, a
                // tuning of 6260 kHz.
                const std::int64_t t = band.Transform == trLOminusRF   ? lo1 - a * if1
                                       : band.Transform == trRFminusLO ? lo1 + a * if1
                                                                       : a * if1 - lo1;
                // The edges are multiplied by a rather than t divided, so a birdie exactly on a
                // band edge counts.
                if (!inverted && a * span.Lo <= t && t <= a * span.Hi)
                    visit(a, b, k, t);
            }
        }
    }
}

} // namespace

// The checks run in a fixed order and the first failure throws. Whether LO2 is positive and the
// bandwidth fits depends on IF1, which is not known here, so those tests are left to the functions
// that take the settings.
void CheckSecondStage(const TSecondStage& stage) {
    CheckWhole("IF_Freq", stage.IF2, 1, MaxIF2);
    CheckWhole("Transform", stage.Transform, trLOminusRF, trRFplusLO);
    CheckWhole("Bandwidth", stage.Bandwidth, 1, MaxIF2);
    if (stage.MaxOrderRX)
        CheckWhole("MaxOrderRX", *stage.MaxOrderRX, 2, 50);
    CheckLevel("WantedLevel", stage.WantedLevel);
    CheckLevel("RefLevel", stage.Mixer.RefLevel);
    CheckLevel("Floor", stage.Mixer.Floor);
    // The outer optional says whether a limit was set; a set "off" holds no level and passes
    // CheckLevel.
    if (stage.Mixer.Limit)
        CheckLevel("Limit", *stage.Mixer.Limit);
}

// The result can be 0 or negative: IF = RF + LO with IF1 = 10700 and IF2 = 455 gives -10245.
// Callers test it before using it.
std::int64_t SecondLO(const TSecondStage& stage, std::int64_t if1KHz) {
    return SchemeLO<std::int64_t>(stage.Transform, if1KHz, stage.IF2);
}

std::optional<TMixer> SecondMixerOf(const TSecondStage& stage, const TMixer* first) {
    const TSecondMixer& own = stage.Mixer;
    if (!own.Table && !first)
        return std::nullopt;
    // With no first mixer the fallback levels are those of a default TMixer; the table then comes
    // from the stage, as the test above ensures.
    const TMixer base = first ? *first : TMixer{};
    TMixer mixer;
    mixer.Table = own.Table ? *own.Table : base.Table;
    mixer.RefLevel = own.RefLevel.value_or(base.RefLevel);
    mixer.Floor = own.Floor.value_or(base.Floor);
    // Tests whether a limit was set, not whether it holds a level, so a stage set to "off"
    // overrides a limit of the first mixer.
    mixer.Limit = own.Limit ? *own.Limit : base.Limit;
    return mixer;
}

TTargets SecondTargetsOf(const TSecondStage& stage, const TTargets& targets) {
    TTargets second = targets;
    second.WantedLevel = stage.WantedLevel.value_or(targets.WantedLevel);
    return second;
}

// Kinds without a name of their own give an empty string, never null.
const char* SecondKindText(TResponseKind kind) {
    switch (kind) {
    case TResponseKind::rkImage:
        return "second image";
    case TResponseKind::rkHalfIF:
        return "half-IF2";
    case TResponseKind::rkIF:
        return "IF2";
    case TResponseKind::rkLOHarmonic:
        return "LO2 harmonic";
    default:
        return "";
    }
}

std::optional<std::string> RoofingBandwidthFault(const TSecondStage& stage, std::int32_t if1KHz) {
    if (RoofingFits(stage, if1KHz))
        return std::nullopt;
    return "The roofing bandwidth " + std::to_string(stage.Bandwidth) +
           " kHz is not below 2 IF1 (" + std::to_string(2 * std::int64_t{if1KHz}) + " kHz)";
}

std::string NoSecondLOText(const TSecondStage& stage, std::int32_t if1KHz) {
    return "The second LO is not above 0 kHz at IF1 " + std::to_string(if1KHz) + " kHz, IF2 " +
           std::to_string(stage.IF2) + " kHz, scheme " + std::to_string(stage.Transform) + " \"" +
           SchemeCaption(stage.Transform) + "\"";
}

std::vector<TRoofingEntry> FindRoofingEntries(const TSecondStage& stage,
                                              const TChainSettings& settings) {
    std::vector<TRoofingEntry> entries;
    // The exact numerators are needed only for sorting and are dropped here.
    for (TExactRoofing& exact : ExactRoofingEntries(stage, settings))
        entries.push_back(exact.Entry);
    return entries;
}

std::vector<TChainEntry> FindChainEntries(const TBands& bands, const TSecondStage& stage,
                                          const TChainSettings& settings) {
    // The roofing responses do not depend on the band, so they are worked out once and mapped
    // through each band below.
    const std::vector<TExactRoofing> roofing = ExactRoofingEntries(stage, settings);
    std::vector<TChainEntry> chain;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const TBand& band = bands[i];
        // Skipped bands keep their place in the numbering: Band is the index into bands, not a
        // count of those used.
        if (!HasResponses(band))
            continue;
        const TBandSpan span = SpanOf(band);
        // Each entry with its lower end times p, to sort by it exactly.
        std::vector<std::pair<TChainEntry, std::int64_t>> ofBand;
        for (const TExactRoofing& r : roofing) {
            const std::int32_t p = r.Entry.HarmSig;
            const std::optional<TChainRange> range =
                ChainRange(band, span, settings.IF1KHz, r.G, p);
            if (!range)
                continue;
            ofBand.push_back({{static_cast<std::int32_t>(i), r.Entry, MHzOf(range->Lo, p),
                               MHzOf(range->Hi, p), range->InBand},
                              range->Lo});
        }
        // Sorting inside each band and appending in band order gives the overall order. Ranges cut
        // off at 0 tie on their lower end and fall back to p, q, j.
        std::sort(ofBand.begin(), ofBand.end(), [](const auto& a, const auto& b) {
            const TRoofingEntry& x = a.first.Roofing;
            const TRoofingEntry& y = b.first.Roofing;
            return ExactlyBelow(a.second, x.HarmSig, std::tuple(x.HarmSig, x.HarmLO, x.Sign),
                                b.second, y.HarmSig, std::tuple(y.HarmSig, y.HarmLO, y.Sign));
        });
        for (auto& entry : ofBand)
            chain.push_back(entry.first);
    }
    return chain;
}

std::vector<TBirdie> FindBirdies(const TBands& bands, const std::optional<TSecondStage>& stage,
                                 const TChainSettings& settings) {
    // Only LO2 is checked, because the roofing bandwidth plays no part in birdies.
    if (stage)
        CheckSecondLO(*stage, settings);
    std::vector<TBirdie> birdies;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (!HasResponses(bands[i]))
            continue;
        // Each birdie with its tuning times a, to sort by it exactly.
        std::vector<std::pair<TBirdie, std::int64_t>> ofBand;
        ForEachBirdie(
            bands[i], stage, settings,
            [&](std::int32_t a, std::int32_t b, std::int32_t k, std::int64_t t) {
                ofBand.push_back(
                    {{static_cast<std::int32_t>(i), MHzOf(t, a), a, b, k, a + std::abs(b)}, t});
            });
        // The tuning is t / a, so a takes the denominator's place that p has for roofing entries.
        std::sort(ofBand.begin(), ofBand.end(), [](const auto& a, const auto& b) {
            const TBirdie& x = a.first;
            const TBirdie& y = b.first;
            return ExactlyBelow(a.second, x.HarmLO1, std::tuple(x.HarmLO1, x.HarmLO2, x.Sign),
                                b.second, y.HarmLO1, std::tuple(y.HarmLO1, y.HarmLO2, y.Sign));
        });
        for (auto& birdie : ofBand)
            birdies.push_back(birdie.first);
    }
    return birdies;
}

TOrderCounts ChainOrderCounts(const TBands& bands, const TSecondStage& stage,
                              const TChainSettings& settings) {
    TOrderCounts counts{};
    // Returns zeros where FindChainEntries would throw, so a score can be worked out for such a
    // pair too.
    if (SecondLO(stage, settings.IF1KHz) <= 0)
        return counts;
    // Made once before the loop, since the rule is the same for all bands.
    const TSecondLevels levels(stage, settings);
    for (const TBand& band : bands) {
        if (!HasResponses(band))
            continue;
        const TBandSpan span = SpanOf(band);
        // Uses the same enumeration and range test as FindChainEntries but builds and sorts
        // nothing. The index stays within the array because p and |q| are each capped at
        // MaxHarmonic.
        ForEachRoofingResponse(stage, settings, levels.RuleInUse(),
                               [&](std::int32_t p, std::int32_t q, std::int32_t, std::int64_t g) {
                                   const std::optional<TChainRange> range =
                                       ChainRange(band, span, settings.IF1KHz, g, p);
                                   if (range && range->InBand)
                                       ++counts[static_cast<std::size_t>(p + std::abs(q))];
                               });
        ForEachBirdie(band, stage, settings,
                      [&](std::int32_t a, std::int32_t b, std::int32_t, std::int64_t) {
                          ++counts[static_cast<std::size_t>(a + std::abs(b))];
                      });
    }
    return counts;
}

// Three of order 2 and one of order 4 give 3/2 + 1/4 = 1.75 by order, or 4 as a plain count.
double ChainTerm(const TOrderCounts& counts, bool byOrder) {
    double sum = 0;
    // Starts at 1, which also keeps the division away from 0.
    for (std::size_t order = 1; order < counts.size(); ++order)
        if (counts[order] != 0)
            sum += byOrder ? static_cast<double>(counts[order]) / static_cast<double>(order)
                           : static_cast<double>(counts[order]);
    return sum;
}

double RoofingPolesTerm(const TSecondStage& stage, const TChainSettings& settings) {
    const TSecondLevels levels(stage, settings);
    // The missing table is tested before the bandwidth, so without one the term is 0 even where
    // the bandwidth does not fit.
    if (!levels.RuleInUse())
        return 0;
    return RoofingPolesTerm(stage, settings, *levels.RuleInUse());
}

double RoofingPolesTerm(const TSecondStage& stage, const TChainSettings& settings,
                        const TRequirementRule& rule) {
    constexpr std::int64_t fullCount = 100;
    // Has to precede the bandwidth test: a stage with no usable LO2 gives 0, not the full count.
    if (SecondLO(stage, settings.IF1KHz) <= 0)
        return 0;
    if (!RoofingFits(stage, settings.IF1KHz))
        return fullCount;
    const TRoofingEdges edges = RoofingEdges(stage, settings.IF1KHz);
    const TPassband passband = edges.Passband();
    std::int64_t count = 0;
    ForEachRoofingResponse(
        stage, settings, &rule, [&](std::int32_t p, std::int32_t q, std::int32_t, std::int64_t g) {
            const TNeed& need = rule.Receive(p, q);
            // The enumeration cannot be stopped from a callback, so once the cap is reached the
            // remaining calls return at once.
            if (count == fullCount || !need.AsksRejection())
                return;
            // One response inside the passband that needs rejection settles the result, whatever
            // the others need.
            if (edges.Holds(g, p)) {
                count = fullCount;
                return;
            }
            // The bound below needs x > 1, where the logarithm is positive. With 60 dB required at
            // x = 10 it gives 60 / 20 = 3 poles at most, so the entry is skipped once count is 4
            // but worked out while count is 3.
            const double x = EdgeDistance(passband, MHzOf(g, p));
            // An N-pole filter gives at least 20 N log10(x) dB: an entry that cannot raise the
            // figure is not worth its exact count.
            if (x > 1 &&
                std::ceil(need.Required() / (20 * std::log10(x))) < static_cast<double>(count))
                return;
            // No count from PolesFor weighs as much as a response in band, and a larger count is
            // cut to the cap.
            const std::optional<std::int64_t> poles = PolesFor(need.Rejection, x);
            count = poles ? std::max(count, std::min(*poles, fullCount)) : fullCount;
        });
    return static_cast<double>(count);
}

} // namespace tarnwick
