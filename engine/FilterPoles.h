#pragma once

#include "engine/BandPlan.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace tarnwick {

// The 3 dB edges (MHz) of the Butterworth band-pass that stands for a band's filter.
struct TPassband {
    long double P1 = 0;
    long double P2 = 0;

    // Whether the range [lo, hi] (MHz) meets the passband, ends inclusive. An end that lies on
    // an edge but for the rounding of its double (a relative 1e-12) meets it: no filter rejects
    // a signal on its own 3 dB edge, however many poles it has.
    bool Meets(double lo, double hi) const {
        return !(hi < P1 * (1 - EdgeTolerance) || lo > P2 * (1 + EdgeTolerance));
    }

    static constexpr long double EdgeTolerance = 1e-12L;

    bool operator==(const TPassband&) const = default;
};

// The band's guard range, or its edges when the guard range is not 0 < P1 < P2; none when
// neither is.
std::optional<TPassband> PassbandOf(const TBand& band);

// The same passband in whole kHz as the band holds it, lower edge first: where a Butterworth
// model of the band starts from.
std::optional<std::pair<std::int32_t, std::int32_t>> PassbandKHzOf(const TBand& band);

// The band's guard range in MHz, as it stands.
TPassband GuardRangeOf(const TBand& band);

// The normalised distance x = |f/f0 - f0/f| * f0 / B of a frequency (MHz, > 0) from the
// passband, with f0 = sqrt(P1 P2) and B = P2 - P1; 1 on either edge.
double EdgeDistance(const TPassband& passband, double f);

// Loss (dB) of an N-pole Butterworth band-pass at normalised distance x: 10 log10(1 + x^(2N)),
// written so that it cannot overflow however large N or x.
double ButterworthLoss(double x, std::int64_t poles);

// A required rejection (dB, > 0) with what the pole count is solved from: log10(10^(A/10) - 1),
// worked out once for every entry that asks the same.
struct TRejection {
    double Required = 0;
    double Excess = 0;
};

TRejection RejectionOf(double required);

// The least N >= 1 whose loss at x reaches the required dB (> 0); none when no filter can, that
// is when x <= 1 and more than the edge's 3 dB is asked.
std::optional<std::int64_t> PolesFor(const TRejection& rejection, double x);
inline std::optional<std::int64_t> PolesFor(double required, double x) {
    return PolesFor(RejectionOf(required), x);
}

// What one response or emission asks of the filter: the poles (0 when nothing is required), or
// none and InBand when no filter can reject it (it meets the passband, or lies on its edge).
struct TEntryPoles {
    std::optional<std::int64_t> Poles;
    bool InBand = false;
};

// The poles a range [lo, hi] (MHz) that must be `required` dB down needs, measured at its end
// nearest the passband.
TEntryPoles EntryPoles(const TRejection& rejection, double lo, double hi,
                       const TPassband& passband);

// The end of the range [lo, hi] (MHz) nearest a passband it does not meet.
inline double NearestEnd(double lo, double hi, const TPassband& passband) {
    return hi < passband.P1 ? hi : lo;
}

} // namespace tarnwick
