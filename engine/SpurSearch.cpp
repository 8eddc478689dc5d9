/*
 * Finds where unwanted mixer products fall for a given IF and band plan. SearchSpurs empties the
 * list, lets the receive and transmit searches append to it, then sorts the result. The receive
 * search solves each harmonic pair for an RF and then looks for a band there; the transmit search
 * takes each band and follows the product as the LO sweeps it. Sums are formed in Extended and
 * rounded to double when stored.
 */
#include "engine/SpurSearch.h"

#include "engine/BandFinder.h"
#include "engine/Extended.h"
#include "engine/PositiveLO.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tarnwick {

void AddSpur(TSpurs& spurs, std::int32_t band, std::int32_t harmSig, std::int32_t harmLO,
             double freqLo, double freqHi, std::int32_t transform, bool isRX, bool isTX) {
    spurs.push_back(TSpur{band, freqLo, freqHi, harmSig, harmLO,
                          std::abs(harmSig) + std::abs(harmLO), transform, isRX, isTX});
}

namespace {

// Whether m*RF + n*LO = IF is the scheme's wanted conversion.
bool IsWantedConversion(std::int32_t transform, std::int32_t m, std::int32_t n) {
    switch (transform) {
    case trLOminusRF: // -RF + (RF + IF)
        return m == -1 && n == 1;
    case trRFminusLO: // RF - (RF - IF)
        return m == 1 && n == -1;
    // An unknown scheme would also land here, so ReceiveCandidate tests IsKnownScheme first.
    default: // RF + (IF - RF)
        return m == 1 && n == 1;
    }
}

} // namespace

bool ReceiveCandidate(std::int32_t transform, std::int32_t m, std::int32_t n, double ifMHz,
                      double& rfMHz) {
    if (!IsKnownScheme(transform) || IsWantedConversion(transform, m, n))
        return false;
    // With LO = RF + IF and the pair (2, -1) the fraction is 2/1. For an IF of 9 that gives RF =
    // 18 and LO = 27, and indeed 2 * 18 - 27 = 9.
    const TReceiveFraction fraction = ReceiveFraction(transform, m, n);
    if (fraction.Divisor == 0)
        return false;
    // The result may be zero or negative, since only the pair is tested here; SearchReceive leaves
    // the frequency to the band finder.
    rfMHz = StoreDouble(Ext(fraction.Numerator) * Ext(ifMHz) / Ext(fraction.Divisor));
    return true;
}

bool TransmitProductRange(const TBand& band, std::int32_t m, std::int32_t n, double ifMHz,
                          double& lo, double& hi) {
    if (!IsKnownScheme(band.Transform) || IsWantedEmission(band.Transform, m, n))
        return false;
    const Extended f = Ext(ifMHz);
    // The product is linear in the LO, so the two band edges give its extremes. For a band of 14
    // to 14.35 MHz, LO = RF + IF, IF = 9 and the pair (-1, 2), the LO runs 23 to 23.35 and the
    // product 37 to 37.7.
    lo = StoreDouble(m * f + n * SchemeLO(band.Transform, KHzToMHz(band.FMin), f));
    hi = StoreDouble(m * f + n * SchemeLO(band.Transform, KHzToMHz(band.FMax), f));
    // The ends come out reversed when the product falls as the RF rises, for instance with a
    // negative n and an LO above the RF.
    if (lo > hi)
        std::swap(lo, hi);
    // Raising the ends must follow the sorting: -3 to 2 becomes 0 to 2 and is kept, while a range
    // wholly at or below 0 ends with hi = 0 and is refused.
    if (lo < 0)
        lo = 0;
    if (hi < 0)
        hi = 0;
    return hi > 0;
}

bool MeetsGuardRange(const TBand& band, double lo, double hi) {
    return !(KHzToMHz(band.GuardMax) < lo || KHzToMHz(band.GuardMin) > hi);
}

bool TransmitRange(const TBand& band, std::int32_t m, std::int32_t n, double ifMHz, double& lo,
                   double& hi) {
    // The product range comes first because it fills lo and hi for the guard test. Both may be
    // changed even when the result is false.
    if (!TransmitProductRange(band, m, n, ifMHz, lo, hi) || !MeetsGuardRange(band, lo, hi))
        return false;
    const Extended guardMin = KHzToMHz(band.GuardMin);
    const Extended guardMax = KHzToMHz(band.GuardMax);
    // Since the ranges are known to meet, clipping cannot turn them inside out: 13.9 to 14.6 on a
    // guard range of 14 to 14.35 becomes 14 to 14.35.
    if (lo < guardMin)
        lo = StoreDouble(guardMin);
    if (hi > guardMax)
        hi = StoreDouble(guardMax);
    return true;
}

namespace {

bool WithinOrder(std::int32_t m, std::int32_t n, std::int32_t maxOrder) {
    // The pair (0, 0) would pass any order limit but is no product. Leaving it out also keeps
    // every Order at 1 or more, which the report's order grouping relies on.
    return std::abs(m) + std::abs(n) <= maxOrder && !(m == 0 && n == 0);
}

void SearchReceive(const TBands& bands, TSpurs& spurs, double ifMHz, std::int32_t maxOrder) {
    const TBandFinder finder(bands);
    for (std::int32_t m = -MaxHarmonic; m <= MaxHarmonic; ++m) {
        for (std::int32_t n = -MaxHarmonic; n <= MaxHarmonic; ++n) {
            if (!WithinOrder(m, n, maxOrder))
                continue;
            // The band is not known until the RF is, so each scheme is tried and one pair can add
            // up to three entries.
            for (std::int32_t scheme : {trLOminusRF, trRFminusLO, trRFplusLO}) {
                double rf = 0;
                if (!ReceiveCandidate(scheme, m, n, ifMHz, rf))
                    continue;
                const std::int32_t band = finder.Find(scheme, rf);
                if (band >= 0)
                    AddSpur(spurs, band, m, n, rf, 0, scheme, true, false);
            }
        }
    }
}

void SearchTransmit(const TBands& bands, TSpurs& spurs, double ifMHz, std::int32_t maxOrder,
                    TSpurView view) {
    for (std::int32_t m = -MaxHarmonic; m <= MaxHarmonic; ++m) {
        for (std::int32_t n = -MaxHarmonic; n <= MaxHarmonic; ++n) {
            if (!WithinOrder(m, n, maxOrder))
                continue;
            // A product of the IF fundamental also counts as a receive response. The receive view
            // therefore still needs this search, limited to those pairs, and it uses the transmit
            // order limit.
            const bool fundamental = std::abs(m) == 1;
            if (view == TSpurView::svRX && !fundamental)
                continue;
            for (std::size_t i = 0; i < bands.size(); ++i) {
                const TBand& band = bands[i];
                if (!TakesPart(band))
                    continue;
                double lo = 0;
                double hi = 0;
                if (TransmitRange(band, m, n, ifMHz, lo, hi))
                    AddSpur(spurs, static_cast<std::int32_t>(i), m, n, lo, hi, band.Transform,
                            fundamental, true);
            }
        }
    }
}

} // namespace

void SearchSpurs(const TBands& bands, TSpurs& spurs, double ifMHz, std::int32_t maxOrderRX,
                 std::int32_t maxOrderTX, TSpurView view) {
    spurs.clear();
    if (ViewShowsRX(view))
        SearchReceive(bands, spurs, ifMHz, maxOrderRX);
    SearchTransmit(bands, spurs, ifMHz, maxOrderTX, view);
    // Stability keeps receive entries ahead of transmit ones at equal frequency and order, as they
    // were added first. The report's folding depends on this order, because the first entry at a
    // frequency opens the row.
    std::stable_sort(spurs.begin(), spurs.end(), [](const TSpur& a, const TSpur& b) {
        if (a.FreqLo != b.FreqLo)
            return a.FreqLo < b.FreqLo;
        return a.Order < b.Order;
    });
}

} // namespace tarnwick
