#pragma once

#include "engine/BandPlan.h"

#include <cstdint>
#include <vector>

namespace tarnwick {

// Highest signal and LO harmonic the searches consider (both run -25..25).
inline constexpr std::int32_t MaxHarmonic = 25;

// One receive spur or transmit product. Frequencies are MHz.
struct TSpur {
    std::int32_t Band = 0;    // index in the band plan
    double FreqLo = 0;        // receive: tuned RF; transmit: lower end of the listed range
    double FreqHi = 0;        // transmit: upper end; receive: 0
    std::int32_t HarmSig = 0; // m: harmonic of the RF (receive) or the IF (transmit)
    std::int32_t HarmLO = 0;  // n: harmonic of the LO
    std::int32_t Order = 0;   // |m| + |n|
    std::int32_t Transform = 0;
    bool IsRX = false;
    bool IsTX = false;

    bool operator==(const TSpur&) const = default;
};

using TSpurs = std::vector<TSpur>;

void AddSpur(TSpurs& spurs, std::int32_t band, std::int32_t harmSig, std::int32_t harmLO,
             double freqLo, double freqHi, std::int32_t transform, bool isRX, bool isTX);

// The receive candidate of the pair (m, n) under a known scheme as a fraction of the IF:
// RF = Numerator * IF / Divisor solves m*RF + n*LO = IF with the scheme's LO (LOForm); a Divisor
// of 0 leaves no candidate. Integer, so that a sweep can work in kHz exactly.
struct TReceiveFraction {
    std::int32_t Numerator = 0;
    std::int32_t Divisor = 0;
};

constexpr TReceiveFraction ReceiveFraction(std::int32_t transform, std::int32_t m, std::int32_t n) {
    const TLOForm lo = LOForm(transform);
    return {1 - n * lo.IF, m + n * lo.RF};
}

// Whether the transmit product m*IF + n*LO is the scheme's wanted output, the RF itself.
constexpr bool IsWantedEmission(std::int32_t transform, std::int32_t m, std::int32_t n) {
    switch (transform) {
    case trLOminusRF: // -IF + (RF + IF)
        return m == -1 && n == 1;
    case trRFminusLO: // IF + (RF - IF)
        return m == 1 && n == 1;
    case trRFplusLO: // IF - (IF - RF)
        return m == 1 && n == -1;
    default:
        return false;
    }
}

// Candidate RF (MHz) at which m*RF + n*LO = IF under the scheme, or false when the pair is the
// scheme's wanted conversion or its divisor is zero. Shared by the search and the IF score.
bool ReceiveCandidate(std::int32_t transform, std::int32_t m, std::int32_t n, double ifMHz,
                      double& rfMHz);

// Range lo..hi (MHz) of the transmit product m*IF + n*LO as the LO sweeps the band, wherever it
// falls: the ends sorted, a negative end raised to 0. False when the pair is the wanted
// conversion, the scheme is unknown or the whole range lies at or below 0.
bool TransmitProductRange(const TBand& band, std::int32_t m, std::int32_t n, double ifMHz,
                          double& lo, double& hi);

// Whether the range [lo, hi] (MHz) meets the band's guard range, ends inclusive, compared at
// extended precision as the searches compare.
bool MeetsGuardRange(const TBand& band, double lo, double hi);

// The same range clipped to the band's guard range; false when the pair is the wanted
// conversion, the scheme is unknown or the range misses the guard range.
bool TransmitRange(const TBand& band, std::int32_t m, std::int32_t n, double ifMHz, double& lo,
                   double& hi);

// Fills spurs with every receive spur and transmit product of the selected, feasible bands,
// ordered by FreqLo then Order (stable). IF in MHz; orders up to 50. Reads the guard ranges and
// feasibility as UpdateBandLimits last left them.
void SearchSpurs(const TBands& bands, TSpurs& spurs, double ifMHz, std::int32_t maxOrderRX,
                 std::int32_t maxOrderTX, TSpurView view);

} // namespace tarnwick
