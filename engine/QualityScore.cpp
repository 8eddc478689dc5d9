#include "engine/QualityScore.h"
#include "engine/Error.h"

#include "engine/Extended.h"
#include "engine/NumberFormat.h"
#include "engine/PositiveLO.h"
#include "engine/ScoreTally.h"
#include "engine/SpurLevel.h"
#include "engine/SpurSearch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <vector>

namespace tarnwick {
namespace {

// A harmonic pair of one scheme with its receive candidate for an IF of 1 MHz: the candidate
// for any IF is this ratio times the IF.
struct TRatio {
    double Ratio;
    std::int32_t HarmSig;
    std::int32_t HarmLO;
    std::int32_t Order;
};

using TRatioTable = std::vector<TRatio>;

// Beyond this span of IFs the windows below lose their margin; every pair is then tried.
bool WindowsHold(double ifMHz) {
    const double size = std::fabs(ifMHz);
    return size > 1e-100 && size < 1e100;
}

// Relative widening of the search windows, far above the rounding of the double estimates.
constexpr double Margin = 1e-9;

double Widen(double v, int direction) {
    return v * (1 + direction * (v > 0 ? Margin : -Margin));
}

TRatioTable BuildRatioTable(std::int32_t scheme) {
    TRatioTable table;
    for (std::int32_t m = -MaxHarmonic; m <= MaxHarmonic; ++m) {
        for (std::int32_t n = -MaxHarmonic; n <= MaxHarmonic; ++n) {
            double ratio = 0;
            if ((m != 0 || n != 0) && ReceiveCandidate(scheme, m, n, 1.0, ratio))
                table.push_back({ratio, m, n, std::abs(m) + std::abs(n)});
        }
    }
    std::ranges::sort(table, {}, &TRatio::Ratio);
    return table;
}

// Pairs sorted by ratio, so that those whose candidate can fall in a band are found by two
// binary searches instead of trying all 51 x 51.
const TRatioTable& RatioTable(std::int32_t scheme) {
    static const std::array<TRatioTable, 3> tables = {
        BuildRatioTable(trLOminusRF), BuildRatioTable(trRFminusLO), BuildRatioTable(trRFplusLO)};
    return tables[static_cast<std::size_t>(scheme - trLOminusRF)];
}

// Leaves out the pairs whose entries lie below a mixer table's limit; without one, none.
class TLimitFilter {
  public:
    explicit TLimitFilter(const TMixer* mixer) : Mixer(mixer && mixer->Limit ? mixer : nullptr) {}

    bool HidesReceive(std::int32_t m, std::int32_t n) const {
        return Mixer && BelowLimit(*Mixer, ReceiveLevel(*Mixer, m, n));
    }

    // A transmit product of the IF fundamental is also a receive entry.
    bool HidesTransmit(std::int32_t m, std::int32_t n) const {
        return Mixer && BelowLimit(*Mixer, EntryLevel(*Mixer, m, n, std::abs(m) == 1, true));
    }

  private:
    const TMixer* Mixer;
};

void MarkReceive(const TBands& bands, std::int32_t maxOrder, double ifMHz,
                 const TLimitFilter& filter, std::vector<TReceiveMark>& marks) {
    for (std::int32_t scheme : {trLOminusRF, trRFminusLO, trRFplusLO}) {
        const TRatioTable& table = RatioTable(scheme);
        auto tryPair = [&](const TRatio& pair) {
            double rf = 0;
            if (pair.Order <= maxOrder && !filter.HidesReceive(pair.HarmSig, pair.HarmLO) &&
                ReceiveCandidate(scheme, pair.HarmSig, pair.HarmLO, ifMHz, rf) &&
                FindBand(bands, scheme, rf) >= 0)
                marks.push_back({RoundHalfEven(Ext(rf) * 1000), pair.Order});
        };
        if (!WindowsHold(ifMHz)) {
            std::ranges::for_each(table, tryPair);
            continue;
        }
        // Overlapping bands find a candidate twice; the tally counts its cell once.
        for (const TBand& band : bands) {
            if (!TakesPart(band) || band.Transform != scheme || band.FMin > band.FMax)
                continue;
            const double q1 = band.FMin / (1000 * ifMHz);
            const double q2 = band.FMax / (1000 * ifMHz);
            const double lo = Widen(std::min(q1, q2), -1);
            const double hi = Widen(std::max(q1, q2), +1);
            auto pair = std::ranges::lower_bound(table, lo, {}, &TRatio::Ratio);
            for (; pair != table.end() && pair->Ratio <= hi; ++pair)
                tryPair(*pair);
        }
    }
}

struct THarmonicSpan {
    std::int32_t First;
    std::int32_t Last;
};

// Finds the IF harmonics m for which the product m*IF + n*LO can reach the band's guard range
// (and stay above 0 MHz somewhere) as the LO sweeps the band; a superset, TransmitRange decides.
class TReachingIFHarmonics {
  public:
    TReachingIFHarmonics(const TBand& band, double ifMHz)
        : IFMHz(ifMHz), UseWindows(WindowsHold(ifMHz)), GuardMinMHz(band.GuardMin / 1000.0),
          GuardMaxMHz(band.GuardMax / 1000.0),
          LO1(LOFrequency(band.Transform, band.FMin / 1000.0, ifMHz)),
          LO2(LOFrequency(band.Transform, band.FMax / 1000.0, ifMHz)) {}

    THarmonicSpan ForLOHarmonic(std::int32_t n) const {
        if (!UseWindows)
            return {-MaxHarmonic, MaxHarmonic};
        const double lo1 = n * LO1;
        const double lo2 = n * LO2;
        // m*IF has to lie in [low, high].
        const double low = std::max(GuardMinMHz, 0.0) - std::max(lo1, lo2);
        const double high = GuardMaxMHz - std::min(lo1, lo2);
        const double slack =
            Margin * (std::fabs(GuardMinMHz) + std::fabs(GuardMaxMHz) + std::fabs(lo1) +
                      std::fabs(lo2) + (MaxHarmonic + 1) * std::fabs(IFMHz));
        double first = (low - slack) / IFMHz;
        double last = (high + slack) / IFMHz;
        if (IFMHz < 0)
            std::swap(first, last);
        constexpr double limit = MaxHarmonic + 1;
        return {static_cast<std::int32_t>(std::ceil(std::clamp(first, -limit, limit))),
                static_cast<std::int32_t>(std::floor(std::clamp(last, -limit, limit)))};
    }

  private:
    double IFMHz;
    bool UseWindows;
    double GuardMinMHz;
    double GuardMaxMHz;
    double LO1; // LO at the band edges
    double LO2;
};

void MarkTransmit(const TBands& bands, std::int32_t maxOrder, double ifMHz, bool fundamentalOnly,
                  const TLimitFilter& filter, std::vector<TRangeEdge>& edges) {
    const std::int32_t maxLOHarmonic = std::min(maxOrder, MaxHarmonic);
    for (const TBand& band : bands) {
        if (!HasResponses(band) || band.GuardMax < 0)
            continue;
        const TReachingIFHarmonics reaching(band, ifMHz);
        for (std::int32_t n = -maxLOHarmonic; n <= maxLOHarmonic; ++n) {
            const std::int32_t reach = std::min(maxOrder - std::abs(n), MaxHarmonic);
            const THarmonicSpan span = reaching.ForLOHarmonic(n);
            for (std::int32_t m = std::max(span.First, -reach); m <= std::min(span.Last, reach);
                 ++m) {
                if ((m == 0 && n == 0) || (fundamentalOnly && std::abs(m) != 1) ||
                    filter.HidesTransmit(m, n))
                    continue;
                double lo = 0;
                double hi = 0;
                if (!TransmitRange(band, m, n, ifMHz, lo, hi) || !std::isfinite(lo) ||
                    !std::isfinite(hi))
                    continue;
                const std::int64_t first = RoundHalfEven(Ext(lo) * 1000);
                const std::int64_t last = RoundHalfEven(Ext(hi) * 1000);
                if (first > last)
                    continue;
                const std::int32_t order = std::abs(m) + std::abs(n);
                edges.push_back({first, order, +1});
                edges.push_back({last + 1, order, -1});
            }
        }
    }
}

// Marks the spurs and products of one IF and adds them to the tally.
template <typename Tally>
void TallyIF(const TBands& bands, std::int32_t maxOrderRX, double ifMHz, std::int32_t maxOrderTX,
             bool checkRX, bool checkTX, const TLimitFilter& filter, Tally& tally) {
    thread_local std::vector<TReceiveMark> receiveMarks;
    thread_local std::vector<TRangeEdge> rangeEdges;
    receiveMarks.clear();
    rangeEdges.clear();
    if (checkRX) {
        MarkReceive(bands, maxOrderRX, ifMHz, filter, receiveMarks);
        TallyReceive(receiveMarks, tally);
    }
    if (checkRX || checkTX) {
        if constexpr (std::is_same_v<Tally, TBreakdownTally>)
            tally.Receive = false;
        MarkTransmit(bands, maxOrderTX, ifMHz, !checkTX, filter, rangeEdges);
        TallyRuns(rangeEdges, tally);
    }
}

TSpurView ViewOf(bool checkRX, bool checkTX) {
    if (checkRX && checkTX)
        return TSpurView::svBoth;
    return checkRX ? TSpurView::svRX : TSpurView::svTX;
}

// Levels in range give at most 24 x 600 dBc, whose power overflows a double; above this level
// every entry counts the same, so the sum of any list stays finite.
constexpr double MaxPowerLevel = 1000;

// The total power of the entries the search lists, in their list order.
double LevelSum(const TBands& bands, std::int32_t maxOrderRX, double ifMHz, std::int32_t maxOrderTX,
                bool checkRX, bool checkTX, const TMixer& mixer) {
    if (!checkRX && !checkTX)
        return 0;
    thread_local TSpurs spurs;
    SearchSpurs(bands, spurs, ifMHz, maxOrderRX, maxOrderTX, ViewOf(checkRX, checkTX));
    double sum = 0;
    for (const TSpur& s : spurs) {
        const double level = SpurLevel(mixer, s);
        if (!BelowLimit(mixer, level))
            sum += std::pow(10.0, std::min(level, MaxPowerLevel) / 10);
    }
    return sum;
}

} // namespace

double EvaluateIF(const TBands& bands, std::int32_t maxOrderRX, double ifMHz,
                  std::int32_t maxOrderTX, bool checkRX, bool checkTX, bool weightByOrder) {
    TScoreTally tally;
    TallyIF(bands, maxOrderRX, ifMHz, maxOrderTX, checkRX, checkTX, TLimitFilter(nullptr), tally);
    return weightByOrder ? tally.Sum : static_cast<double>(tally.Count);
}

TScoreBreakdown EvaluateIFBreakdown(const TBands& bands, std::int32_t maxOrderRX, double ifMHz,
                                    std::int32_t maxOrderTX, bool checkRX, bool checkTX,
                                    const TMixer* mixer) {
    TBreakdownTally tally;
    TallyIF(bands, maxOrderRX, ifMHz, maxOrderTX, checkRX, checkTX, TLimitFilter(mixer), tally);
    return tally.Breakdown;
}

double EvaluateIFWith(const TBands& bands, std::int32_t maxOrderRX, double ifMHz,
                      std::int32_t maxOrderTX, bool checkRX, bool checkTX, TWeighting weighting,
                      const TMixer* mixer) {
    if (weighting == TWeighting::wtLevel) {
        if (!mixer)
            throw TError(LevelNeedsTable);
        return LevelSum(bands, maxOrderRX, ifMHz, maxOrderTX, checkRX, checkTX, *mixer);
    }
    TScoreTally tally;
    TallyIF(bands, maxOrderRX, ifMHz, maxOrderTX, checkRX, checkTX, TLimitFilter(mixer), tally);
    return weighting == TWeighting::wtOrder ? tally.Sum : static_cast<double>(tally.Count);
}

std::string LevelQualityText(double quality, char separator) {
    if (quality <= 0)
        return "none";
    return FormatFixed(10 * std::log10(quality), 1, separator);
}

} // namespace tarnwick
