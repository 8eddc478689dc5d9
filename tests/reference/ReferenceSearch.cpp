/*
 * Works out which mixing products of an IF and a local oscillator fall into the bands of a plan.
 * SearchSpurs walks a grid of harmonic pairs twice: for reception it solves each pair for the RF
 * that lands on the IF and looks up its band, for transmission it computes the range a pair covers
 * in each selected and feasible band. Both passes append to one list, which is sorted last. Guard
 * limits must be set beforehand, since the transmit pass clips to them.
 */
#include "ReferenceSearch.h"

#include "ReferencePlan.h"

#include <cstdlib>
#include <utility>

namespace tarnwick::reference {

namespace {

// Bounds m and n on both sides of zero, so order limits above 50 add nothing.
constexpr std::int32_t Harmonic = 25;

void Append(TSpurs& spurs, std::int32_t band, std::int32_t m, std::int32_t n, double freqLo,
            double freqHi, std::int32_t transform, bool isRX, bool isTX) {
    TSpur spur;
    spur.Band = band;
    spur.FreqLo = freqLo;
    spur.FreqHi = freqHi;
    spur.HarmSig = m;
    spur.HarmLO = n;
    spur.Order = std::abs(m) + std::abs(n);
    spur.Transform = transform;
    spur.IsRX = isRX;
    spur.IsTX = isTX;
    spurs.push_back(spur);
}

} // namespace

// Solves m*RF + n*LO = IF for RF after replacing LO with RF + IF, RF - IF or IF - RF for schemes
// 1, 2 and 3. With IF 8.867, m = 10 and n = -1, scheme 1 gives 2 * 8.867 / 9 = 1.970444. A
// negative RF is returned as it is, and rfMHz is left untouched on false.
bool ReceiveCandidate(std::int32_t transform, std::int32_t m, std::int32_t n, double ifMHz,
                      double& rfMHz) {
    const long double intermediate = ifMHz;
    long double numerator = 0;
    long double divisor = 0;
    switch (transform) {
    case 1:
        if ((m == -1 && n == 1) || m + n == 0)
            return false;
        numerator = static_cast<long double>(1 - n) * intermediate;
        divisor = m + n;
        break;
    case 2:
        if ((m == 1 && n == -1) || m + n == 0)
            return false;
        numerator = static_cast<long double>(1 + n) * intermediate;
        divisor = m + n;
        break;
    case 3:
        if ((m == 1 && n == 1) || m - n == 0)
            return false;
        numerator = static_cast<long double>(1 - n) * intermediate;
        divisor = m - n;
        break;
    default:
        return false;
    }
    rfMHz = static_cast<double>(numerator / divisor);
    return true;
}

bool TransmitRange(const TBand& band, std::int32_t m, std::int32_t n, double ifMHz, double& lo,
                   double& hi) {
    const long double intermediate = ifMHz;
    const long double e1 = static_cast<long double>(band.FMin) / 1000;
    const long double e2 = static_cast<long double>(band.FMax) / 1000;
    const long double sig = static_cast<long double>(m) * intermediate;
    const long double harm = n;
    switch (band.Transform) {
    case 1:
        if (m == -1 && n == 1)
            return false;
        lo = static_cast<double>(sig + harm * (e1 + intermediate));
        hi = static_cast<double>(sig + harm * (e2 + intermediate));
        break;
    case 2:
        if (m == 1 && n == 1)
            return false;
        lo = static_cast<double>(sig + harm * (e1 - intermediate));
        hi = static_cast<double>(sig + harm * (e2 - intermediate));
        break;
    case 3:
        if (m == 1 && n == -1)
            return false;
        lo = static_cast<double>(sig + harm * (intermediate - e1));
        hi = static_cast<double>(sig + harm * (intermediate - e2));
        break;
    default:
        return false;
    }
    // The ends come out reversed for n < 0 in schemes 1 and 2, and for n > 0 in scheme 3, where
    // the LO falls as the RF rises.
    if (lo > hi)
        std::swap(lo, hi);
    if (lo < 0)
        lo = 0;
    if (hi < 0)
        hi = 0;
    // A range that straddles zero was cut at 0 above and stays; one wholly at or below zero is
    // dropped here.
    if (hi <= 0)
        return false;
    const long double guardMin = static_cast<long double>(band.GuardMin) / 1000;
    const long double guardMax = static_cast<long double>(band.GuardMax) / 1000;
    // Touching a guard edge still counts as overlap. In scheme 2 with IF 8.867, (-1, 2) over a
    // 28000..29700 kHz band spans 29.399..32.799, and a GuardMax of 30591 cuts that to
    // 29.399..30.591.
    if (guardMax < lo)
        return false;
    if (guardMin > hi)
        return false;
    // The nearest double to the exact quotient, not a second rounding of the extended one.
    if (lo < guardMin)
        lo = static_cast<double>(band.GuardMin) / 1000.0;
    if (hi > guardMax)
        hi = static_cast<double>(band.GuardMax) / 1000.0;
    return true;
}

// Entries equal in both keys are not swapped, so they keep the order in which they were appended
// and the passes come to an end.
void OrderSpurs(TSpurs& spurs) {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        // Written as i + 1 < size() because size() - 1 would wrap around on an empty list.
        for (std::size_t i = 0; i + 1 < spurs.size(); ++i) {
            const TSpur& a = spurs[i];
            const TSpur& b = spurs[i + 1];
            if (a.FreqLo > b.FreqLo || (a.FreqLo == b.FreqLo && a.Order > b.Order)) {
                std::swap(spurs[i], spurs[i + 1]);
                swapped = true;
            }
        }
    }
}

TSpurs SearchSpurs(const TBands& bands, double ifMHz, std::int32_t maxOrderRX,
                   std::int32_t maxOrderTX, TSpurView view) {
    TSpurs spurs;
    if (view == TSpurView::svBoth || view == TSpurView::svRX) {
        for (std::int32_t m = -Harmonic; m <= Harmonic; ++m) {
            for (std::int32_t n = -Harmonic; n <= Harmonic; ++n) {
                if (std::abs(m) + std::abs(n) > maxOrderRX || (m == 0 && n == 0))
                    continue;
                for (std::int32_t scheme = 1; scheme <= 3; ++scheme) {
                    double rf = 0;
                    if (!reference::ReceiveCandidate(scheme, m, n, ifMHz, rf))
                        continue;
                    const std::int32_t band = reference::FindBand(bands, scheme, rf);
                    if (band >= 0)
                        Append(spurs, band, m, n, rf, 0, scheme, true, false);
                }
            }
        }
    }
    for (std::int32_t m = -Harmonic; m <= Harmonic; ++m) {
        for (std::int32_t n = -Harmonic; n <= Harmonic; ++n) {
            if (std::abs(m) + std::abs(n) > maxOrderTX || (m == 0 && n == 0))
                continue;
            for (std::size_t b = 0; b < bands.size(); ++b) {
                const TBand& band = bands[b];
                if (!band.Selected || !band.Feasible)
                    continue;
                double lo = 0;
                double hi = 0;
                if (!reference::TransmitRange(band, m, n, ifMHz, lo, hi))
                    continue;
                // The receive view keeps the transmit products with |m| = 1, the ones also flagged
                // IsRX below; maxOrderTX limits them, not maxOrderRX.
                if (view == TSpurView::svRX && std::abs(m) != 1)
                    continue;
                Append(spurs, static_cast<std::int32_t>(b), m, n, lo, hi, band.Transform,
                       std::abs(m) == 1, true);
            }
        }
    }
    OrderSpurs(spurs);
    return spurs;
}

} // namespace tarnwick::reference
