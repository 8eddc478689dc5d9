#pragma once

#include "engine/BandPlan.h"
#include "engine/Error.h"
#include "engine/FilterRequirements.h"
#include "engine/FilterTargets.h"
#include "engine/MixerTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A receiver that converts twice: the band's first conversion to the plan's IF (IF1), a roofing
// filter around IF1, and a fixed second conversion from IF1 to IF2. Frequencies the user gives are
// whole kHz; every response is an exact fraction of them, worked out in integers and divided
// last, so that "ends included" holds at guard and band edges.

namespace tarnwick {

// The second mixer's spur table and its levels. Each thing left unset follows the first mixer's:
// a map records only what was set.
struct TSecondMixer {
    std::optional<TMixerTable> Table; // none: the first mixer's table
    std::optional<double> RefLevel;   // Pref2, dBm; none: the first table's RefLevel
    std::optional<double> Floor;      // dBc; none: the first table's Floor
    // none: the first table's limit; a set limit holds a level (dBc) or none for "off".
    std::optional<std::optional<double>> Limit;

    bool IsEmpty() const { return !Table && !RefLevel && !Floor && !Limit; }
    bool operator==(const TSecondMixer&) const = default;
};

// The second conversion, applied to IF1 as its input signal. Its scheme has the band schemes'
// words: 1 "IF = LO - RF": LO2 = IF1 + IF2; 2 "IF = RF - LO": LO2 = IF1 - IF2; 3 "IF = RF + LO":
// LO2 = IF2 - IF1. The chain works only where LO2 > 0.
struct TSecondStage {
    std::int32_t IF2 = 455;               // kHz, 1..MaxIF2
    std::int32_t Transform = trLOminusRF; // 1..3
    // B, kHz: the roofing filter is a Butterworth band-pass with 3 dB edges IF1 - B/2 and
    // IF1 + B/2; 1..MaxIF2, and below 2 IF1 where a roofing filter is worked out.
    std::int32_t Bandwidth = DefaultRoofingBandwidth;
    std::optional<std::int32_t> MaxOrderRX; // the second mixer's, 2..50; none: the plan's
    std::optional<double> WantedLevel; // Pw2, dBm at the second mixer; none: the targets' level
    TSecondMixer Mixer;

    static constexpr std::int32_t DefaultRoofingBandwidth = 15;
    bool operator==(const TSecondStage&) const = default;
};

// The largest IF2 and roofing bandwidth, kHz.
inline constexpr std::int32_t MaxIF2 = 2147483647;

// A value of the second stage outside its range: Key is the map's name for it, Problem what is
// wrong with it, and the message "<Key>: <Problem>".
class TSecondStageFault : public TError {
  public:
    TSecondStageFault(const std::string& key, const std::string& problem)
        : TError(key + ": " + problem), Key(key), Problem(problem) {}

    std::string Key;     // "Transform"
    std::string Problem; // "'4' is not in 1..3"
};

// Fails (TSecondStageFault) for the first value of the stage outside its range, in the map's key
// names:
// "IF_Freq: '<v>' is not in 1..2147483647", "Transform: '<v>' is not in 1..3", "Bandwidth: ...",
// "MaxOrderRX: '<v>' is not in 2..50", "WantedLevel: '<v>' is not in -300..300", and for the
// second mixer's "RefLevel: ...", "Floor: ...", "Limit: ..." (each -300..300).
void CheckSecondStage(const TSecondStage& stage);

// LO2 (kHz, exact) of the stage at IF1 (kHz): SchemeLO of its scheme with IF1 as the RF.
std::int64_t SecondLO(const TSecondStage& stage, std::int64_t if1KHz);

// The second mixer as the levels see it: its own table or the first's, each level its own or the
// first's (a first table's RxLevel and TxLevel play no part). None when neither mixer has a
// table; without a first table the levels not set are TMixer's defaults.
std::optional<TMixer> SecondMixerOf(const TSecondStage& stage, const TMixer* first);

class TRequirementRule;

// What the second stage is worked out for, besides the stage itself.
struct TChainSettings {
    std::int32_t IF1KHz = 0;       // the plan's IF
    std::int32_t MaxOrderRX = 15;  // the first mixer's highest receive order
    const TMixer* Mixer = nullptr; // the first mixer's table; null: none
    TTargets Targets;              // T, and Pw2 when the stage does not set it
};

// The targets the second mixer's requirements are worked out with: the plan's, with Pw2 as the
// wanted level.
TTargets SecondTargetsOf(const TSecondStage& stage, const TTargets& targets);

// "second image", "half-IF2", "IF2", "LO2 harmonic", or "" for none: the kinds of the first
// stage (ReceiveKind) named for the second.
const char* SecondKindText(TResponseKind kind);

// One response of the second mixer, plan-wide: an input at g = (j IF2 - q LO2) / p at the first-IF
// port, p = 1..25, q = -25..25, j = +-1, p + |q| within the second order, the wanted conversion
// left out; listed when g > 0 (and, with a limit, not below it).
struct TRoofingEntry {
    double AtIF1 = 0;                           // g, MHz
    std::int32_t HarmSig = 0;                   // p
    std::int32_t HarmLO = 0;                    // q
    std::int32_t Sign = 0;                      // j
    std::int32_t Order = 0;                     // p + |q|
    TResponseKind Kind = TResponseKind::rkNone; // ReceiveKind under the second stage's scheme
    // With a mixer table (SecondMixerOf) only:
    std::optional<double> Level;    // L2 = -R2(p, |q|) + (p - 1)(Pw2 - Pref2), dBc
    std::optional<double> Required; // A = max(0, T + L2 / p), dB
    bool LevelIsFloor = false;      // the cell is not given: Level is the floor, Required 0
    // The roofing filter's Butterworth poles that reach Required at g (0 when it is 0), or none
    // and PolesInBand when g lies within the roofing edges (ends included) and needs rejection.
    std::optional<std::int64_t> Poles;
    bool PolesInBand = false;

    bool operator==(const TRoofingEntry&) const = default;
};

// One roofing entry as the antenna sees it through a band's wanted first conversion: the RF
// range [FreqLo, FreqHi] (MHz) = t + d over the tuning t in the band's edges, d = IF1 - g for
// "IF = LO - RF" and g - IF1 for the other two schemes; ends sorted, a negative end raised to 0,
// skipped when the upper end is at or below 0.
struct TChainEntry {
    std::int32_t Band = 0;
    TRoofingEntry Roofing;
    double FreqLo = 0;
    double FreqHi = 0;
    // The range meets the band's guard range (ends included): no preselector helps there, the
    // roofing filter must give all of Required.
    bool InBand = false;

    bool operator==(const TChainEntry&) const = default;
};

// A tuned frequency at which the LOs alone make a tone at the output IF:
// a LO1 + b LO2 = k IFout, a = 1..25, b = -25..25, k = +-1, a + |b| within the first order, with
// IFout = IF2 (without a second stage IFout = IF1 and b = 0). LO1 = (k IFout - b LO2) / a > 0,
// the tuning t follows from LO1 by the band's scheme and lies within the band's edges.
struct TBirdie {
    std::int32_t Band = 0;
    double Tuned = 0;         // t, MHz
    std::int32_t HarmLO1 = 0; // a
    std::int32_t HarmLO2 = 0; // b
    std::int32_t Sign = 0;    // k
    std::int32_t Order = 0;   // a + |b|

    bool operator==(const TBirdie&) const = default;
};

// Message of a chain asked for where LO2 is not above 0, naming IF1, IF2 and the scheme.
std::string NoSecondLOText(const TSecondStage& stage, std::int32_t if1KHz);

// Message of a roofing bandwidth that is not below 2 IF1, which no roofing filter can have, or
// none where the bandwidth fits.
std::optional<std::string> RoofingBandwidthFault(const TSecondStage& stage, std::int32_t if1KHz);

// The roofing entries, ascending g, then p, q, j. Fails (TError NoSecondLOText) where LO2 <= 0,
// and (TError RoofingBandwidthFault) when the roofing bandwidth is not below 2 IF1.
std::vector<TRoofingEntry> FindRoofingEntries(const TSecondStage& stage,
                                              const TChainSettings& settings);

// The chain entries of every band that takes part at IF1 (bands limited at IF1, HasResponses),
// by band, FreqLo, p, q, j. Fails as FindRoofingEntries does.
std::vector<TChainEntry> FindChainEntries(const TBands& bands, const TSecondStage& stage,
                                          const TChainSettings& settings);

// The birdies of every band that takes part at IF1, by band, tuned frequency, a, b, k; without a
// stage those of the first LO's harmonics on IF1. Fails (TError NoSecondLOText) where LO2 <= 0.
std::vector<TBirdie> FindBirdies(const TBands& bands, const std::optional<TSecondStage>& stage,
                                 const TChainSettings& settings);

// The chain entries in band and the birdies counted by order (index = Order, 1..50): what the
// second stage adds to a score (views RX+TX and RX). None where LO2 <= 0.
using TOrderCounts = std::array<std::int64_t, 51>;
TOrderCounts ChainOrderCounts(const TBands& bands, const TSecondStage& stage,
                              const TChainSettings& settings);

// The counts as a score: the sum of 1/Order (byOrder) or the count, each order's count divided
// once and the orders added in ascending order, so that any way of counting gives the same double.
double ChainTerm(const TOrderCounts& counts, bool byOrder);

// The roofing filter's poles as the poles weighting counts them: the most any roofing entry
// needs, capped at 100, "in band" 100; 100 when the bandwidth is not below 2 IF1, 0 where
// LO2 <= 0. Needs a table (SecondMixerOf): without one it is 0.
double RoofingPolesTerm(const TSecondStage& stage, const TChainSettings& settings);
// As above with the rule made for the second mixer (SecondMixerOf) and SecondTargetsOf, so that a
// sweep works it out once for many pairs.
double RoofingPolesTerm(const TSecondStage& stage, const TChainSettings& settings,
                        const TRequirementRule& rule);

} // namespace tarnwick
