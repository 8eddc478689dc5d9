#include "SpurSearch.h"

#include "BandFinder.h"
#include "Extended.h"
#include "PositiveLO.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tarnwick {

void AddSpur(TSpurs& spurs, std::int32_t band, std::int32_t harmSig, std::int32_t harmLO,
             double freqLo, double freqHi, std::int32_t transform, bool isRX, bool isTX) {
    spurs.push_back(TSpur{band, freqLo, freqHi, harmSig, harmLO,
                          std::abs(harmSig) + std::abs(harmLO), transform, isRX, isTX});
}

bool ReceiveCandidate(std::int32_t transform, std::int32_t m, std::int32_t n, double ifMHz,
                      double& rfMHz) {
    std::int32_t numerator = 0;
    std::int32_t divisor = 0;
    switch (transform) {
    case trLOminusRF: // m*RF + n*(RF + IF) = IF
        if ((m == -1 && n == 1) || m + n == 0)
            return false;
        numerator = 1 - n;
        divisor = m + n;
        break;
    case trRFminusLO: // m*RF + n*(RF - IF) = IF
        if ((m == 1 && n == -1) || m + n == 0)
            return false;
        numerator = 1 + n;
        divisor = m + n;
        break;
    case trRFplusLO: // m*RF + n*(IF - RF) = IF
        if ((m == 1 && n == 1) || m - n == 0)
            return false;
        numerator = 1 - n;
        divisor = m - n;
        break;
    default:
        return false;
    }
    rfMHz = StoreDouble(Ext(numerator) * Ext(ifMHz) / Ext(divisor));
    return true;
}

bool TransmitProductRange(const TBand& band, std::int32_t m, std::int32_t n, double ifMHz,
                          double& lo, double& hi) {
    const Extended f = Ext(ifMHz);
    const Extended e1 = KHzToMHz(band.FMin);
    const Extended e2 = KHzToMHz(band.FMax);
    switch (band.Transform) {
    case trLOminusRF:
        if (m == -1 && n == 1)
            return false;
        lo = StoreDouble(m * f + n * (e1 + f));
        hi = StoreDouble(m * f + n * (e2 + f));
        break;
    case trRFminusLO:
        if (m == 1 && n == 1)
            return false;
        lo = StoreDouble(m * f + n * (e1 - f));
        hi = StoreDouble(m * f + n * (e2 - f));
        break;
    case trRFplusLO:
        if (m == 1 && n == -1)
            return false;
        lo = StoreDouble(m * f + n * (f - e1));
        hi = StoreDouble(m * f + n * (f - e2));
        break;
    default:
        return false;
    }
    if (lo > hi)
        std::swap(lo, hi);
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
    if (!TransmitProductRange(band, m, n, ifMHz, lo, hi) || !MeetsGuardRange(band, lo, hi))
        return false;
    const Extended guardMin = KHzToMHz(band.GuardMin);
    const Extended guardMax = KHzToMHz(band.GuardMax);
    if (lo < guardMin)
        lo = StoreDouble(guardMin);
    if (hi > guardMax)
        hi = StoreDouble(guardMax);
    return true;
}

namespace {

bool WithinOrder(std::int32_t m, std::int32_t n, std::int32_t maxOrder) {
    return std::abs(m) + std::abs(n) <= maxOrder && !(m == 0 && n == 0);
}

void SearchReceive(const TBands& bands, TSpurs& spurs, double ifMHz, std::int32_t maxOrder) {
    const TBandFinder finder(bands);
    for (std::int32_t m = -MaxHarmonic; m <= MaxHarmonic; ++m) {
        for (std::int32_t n = -MaxHarmonic; n <= MaxHarmonic; ++n) {
            if (!WithinOrder(m, n, maxOrder))
                continue;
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
    std::stable_sort(spurs.begin(), spurs.end(), [](const TSpur& a, const TSpur& b) {
        if (a.FreqLo != b.FreqLo)
            return a.FreqLo < b.FreqLo;
        return a.Order < b.Order;
    });
}

} // namespace tarnwick
