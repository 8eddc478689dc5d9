#pragma once

#include "engine/BandFilter.h"
#include "engine/BandPlan.h"
#include "engine/Error.h"
#include "engine/FilterTargets.h"
#include "engine/MixerTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

class TRequirementRule;

// What a response or emission is to a designer.
enum class TResponseKind {
    rkNone,
    rkImage,      // the other sideband of the wanted conversion
    rkHalfIF,     // receive: midway between the tuned frequency and the LO
    rkIF,         // a signal at the IF itself, or the IF leaking out
    rkLO,         // transmit: the LO leaking out
    rkLOHarmonic, // receive: every other fundamental response; transmit: the LO's harmonics
};

// "image", "half-IF", "IF", "LO", "LO harmonic", or "" for none.
const char* KindText(TResponseKind kind);

// One input range a band's receiver answers (m*f + n*LO = k*IF) or one output product its
// transmitter makes (m*IF + n*LO) as the band is tuned over its edges. Frequencies in MHz.
struct TResponse {
    std::int32_t Band = 0;
    bool IsRX = true; // a receive response; false: a transmit emission
    double FreqLo = 0;
    double FreqHi = 0;
    std::int32_t HarmSig = 0; // m: of the input signal (receive) or of the IF (transmit)
    std::int32_t HarmLO = 0;  // n
    std::int32_t Sign = 0;    // k: +1 or -1 for a receive response, 0 for an emission
    std::int32_t Order = 0;   // |m| + |n|
    TResponseKind Kind = TResponseKind::rkNone;
    bool InBand = false; // the range meets the band's guard range
    // With a mixer table only:
    std::optional<double> Level;    // dBc
    std::optional<double> Required; // dB of filter rejection
    // The table does not give the pair's cell: Level is the table's floor and Required is 0.
    bool LevelIsFloor = false;
    // With a table and a passband: the Butterworth poles that reach Required, or none and
    // PolesInBand when no filter can.
    std::optional<std::int64_t> Poles;
    bool PolesInBand = false;
    // With a table and a filter on the band: the filter's least rejection over the range (dB,
    // from its greatest loss on the band), Rejection - Required (>= 0: met), and whether the
    // range reaches beyond a curve's data.
    std::optional<double> Rejection;
    std::optional<double> Margin;
    bool BeyondData = false;

    bool operator==(const TResponse&) const = default;
};

// Whether the entry falls short of its target: it needs rejection (Required above 0) and the
// band's filter gives less there (a negative Margin). Without a table or a filter none does.
inline bool FailsTarget(const TResponse& entry) {
    return entry.Required.value_or(0) > 0 && entry.Margin.value_or(0) < 0;
}

// The product as the report writes one: "2*RF-2*LO=-IF" for a receive response, "2*LO-IF" for
// an emission.
std::string ResponseProduct(const TResponse& response);

// What one side (receive or transmit) of a band asks of its filter: the most poles any entry
// needs, or "in band" when an entry that meets the passband needs rejection; no figure without a
// table, without a passband, or for a side the view does not list.
struct TSidePoles {
    std::optional<std::int64_t> Poles;
    bool InBand = false;
    std::optional<std::size_t> Worst; // the entry that sets the figure; none when it is 0

    bool HasFigure() const { return Poles || InBand; }
    // As the poles weighting counts it: capped at 100, "in band" 100, no figure 0.
    std::int64_t Counted() const;

    bool operator==(const TSidePoles&) const = default;
};

// The most a band's filter may lose anywhere on its band (dB) and still be said to pass it.
inline constexpr double MostPassbandLoss = 20;

// How a band's own filter meets its requirements: it misses the band when its greatest loss on
// the band exceeds MostPassbandLoss; met when it does not and every entry that needs rejection
// has a margin >= 0; the worst margin of those entries and the entry that sets it (none when no
// entry needs rejection).
struct TFilterVerdict {
    bool Met = true;
    std::optional<double> WorstMargin;
    std::optional<std::size_t> Worst;
    bool MissesBand = false;

    bool operator==(const TFilterVerdict&) const = default;
};

// The verdict in words: "misses band", "met" or "not met".
const char* VerdictText(const TFilterVerdict& verdict);

struct TBandFilterNeeds {
    std::int32_t Band = 0;
    TSidePoles Rx;
    TSidePoles Tx;
    std::optional<TFilterVerdict> Verdict;     // with a table and a filter on the band
    std::optional<TPassbandLoss> PassbandLoss; // with a filter on the band

    bool operator==(const TBandFilterNeeds&) const = default;
};

// What the requirements are worked out for.
struct TRequirementSettings {
    double IFMHz = 0; // > 0
    std::int32_t MaxOrderRX = 15;
    std::int32_t MaxOrderTX = 7;
    bool ListRX = true;            // receive responses (views RX+TX and RX)
    bool ListTX = true;            // transmit emissions (views RX+TX and TX)
    const TMixer* Mixer = nullptr; // none: no levels, requirements or poles
    TTargets Targets;
};

struct TFilterRequirements {
    // By band, receive before transmit, then FreqLo, HarmSig, HarmLO, Sign.
    std::vector<TResponse> Entries;
    // Every selected, feasible band, in plan order.
    std::vector<TBandFilterNeeds> Bands;
};

// Message of a requirement asked for at an IF of 0 or below.
inline constexpr const char* RequirementsNeedIF = "The filter requirements need an IF above 0 kHz";

// The responses and emissions of every selected, feasible band (with the guard ranges and
// feasibility UpdateBandLimits last left), their levels and requirements with a table (the
// entries below its limit left out), and the poles of each band. Fails (TError
// RequirementsNeedIF) for an IF of 0 or below.
TFilterRequirements FindFilterRequirements(const TBands& bands,
                                           const TRequirementSettings& settings);

// The same requirements one band at a time, in plan order: each visit gets one band's entries
// and needs (the needs' entries counted in that band's list), so that no more than one band's
// entries are held. Fails as FindFilterRequirements does, before the first visit.
void ForEachBandRequirements(const TBands& bands, const TRequirementSettings& settings,
                             const std::function<void(const TFilterRequirements&)>& visit);

// The requirements of the one band at `band`, as FindFilterRequirements gives them for it;
// empty for a band not selected or not feasible. Fails as FindFilterRequirements does.
TFilterRequirements BandRequirements(const TBands& bands, const TRequirementSettings& settings,
                                     std::size_t band);

// Message of the shortfall weighting asked for without a mixer table.
inline constexpr const char* ShortfallNeedsTable = "Shortfall weighting needs a mixer spur table";

// The shortfall weighting of an IF: the sum, over the entries FindFilterRequirements lists that
// need rejection, of max(0, Required - Rejection) dB, a band without a filter rejecting nothing.
// 0: every requirement met by the filters at hand. Worked out by the same formulas at any IF.
// Fails (TError ShortfallNeedsTable) without a table.
double FilterShortfallScore(const TBands& bands, const TRequirementSettings& settings);
// As above with the rule made for the settings' table and targets, so that a sweep works it out
// once for many IFs.
double FilterShortfallScore(const TBands& bands, const TRequirementSettings& settings,
                            const TRequirementRule& rule);

// Message of the poles weighting asked for without a mixer table.
inline constexpr const char* PolesNeedTable = "Filter poles weighting needs a mixer spur table";

// The poles weighting of an IF: the sum over the bands of their counted receive and transmit
// poles, exactly as FindFilterRequirements gives them; at an IF of 0 or below every band counts
// as "in band". Fails (TError PolesNeedTable) without a table.
double FilterPolesScore(const TBands& bands, const TRequirementSettings& settings);
// As above with the rule made for the settings' table and targets, so that a sweep works it out
// once for many IFs.
double FilterPolesScore(const TBands& bands, const TRequirementSettings& settings,
                        const TRequirementRule& rule);

} // namespace tarnwick
