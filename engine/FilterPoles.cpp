#include "engine/FilterPoles.h"

#include "engine/Extended.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {

std::optional<TPassband> PassbandOf(const TBand& band) {
    const auto kHz = PassbandKHzOf(band);
    if (!kHz)
        return std::nullopt;
    return TPassband{KHzToMHz(kHz->first), KHzToMHz(kHz->second)};
}

std::optional<std::pair<std::int32_t, std::int32_t>> PassbandKHzOf(const TBand& band) {
    if (0 < band.GuardMin && band.GuardMin < band.GuardMax)
        return std::pair{band.GuardMin, band.GuardMax};
    const std::int32_t lo = std::min(band.FMin, band.FMax);
    const std::int32_t hi = std::max(band.FMin, band.FMax);
    if (0 < lo && lo < hi)
        return std::pair{lo, hi};
    return std::nullopt;
}

TPassband GuardRangeOf(const TBand& band) {
    return {KHzToMHz(band.GuardMin), KHzToMHz(band.GuardMax)};
}

double EdgeDistance(const TPassband& passband, double f) {
    // |f^2 - P1 P2| / (f B): the same quantity without the square root's rounding.
    const Extended p1 = passband.P1;
    const Extended p2 = passband.P2;
    const Extended fe = Ext(f);
    return StoreDouble(std::fabs(fe * fe - p1 * p2) / (fe * (p2 - p1)));
}

double ButterworthLoss(double x, std::int64_t poles) {
    const double n = static_cast<double>(poles);
    if (x <= 1)
        return 10 * std::log10(1 + std::pow(x, 2 * n));
    return 20 * n * std::log10(x) + 10 * std::log10(1 + std::pow(x, -2 * n));
}

TRejection RejectionOf(double required) {
    // 10^(A/10) - 1 = 10^(A/10) (1 - 10^(-A/10)), kept finite for any A.
    return {required, required / 10 + std::log10(-std::expm1(-required / 10 * std::log(10.0)))};
}

std::optional<std::int64_t> PolesFor(const TRejection& rejection, double x) {
    const double required = rejection.Required;
    if (x <= 1) {
        if (ButterworthLoss(x, 1) >= required)
            return 1;
        return std::nullopt;
    }
    // x^(2N) >= 10^(A/10) - 1, solved for N, then stepped to the least N the loss itself accepts.
    const double estimate = std::ceil(rejection.Excess / (2 * std::log10(x)));
    if (!(estimate < 1e18))
        return std::nullopt;
    // Beyond 2^50 poles the loss no longer tells N from N + 1; the estimate is the answer.
    if (estimate > 0x1p50)
        return static_cast<std::int64_t>(estimate);
    std::int64_t poles = std::max<std::int64_t>(1, static_cast<std::int64_t>(estimate));
    while (ButterworthLoss(x, poles) < required)
        ++poles;
    while (poles > 1 && ButterworthLoss(x, poles - 1) >= required)
        --poles;
    return poles;
}

TEntryPoles EntryPoles(const TRejection& rejection, double lo, double hi,
                       const TPassband& passband) {
    if (!(rejection.Required > 0))
        return {0, false};
    if (passband.Meets(lo, hi))
        return {std::nullopt, true};
    const std::optional<std::int64_t> poles =
        PolesFor(rejection, EdgeDistance(passband, NearestEnd(lo, hi, passband)));
    return {poles, !poles};
}

} // namespace tarnwick
