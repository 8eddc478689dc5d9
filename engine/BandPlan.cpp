/*
 * Adds bands to a plan, derives the fields that depend on the IF and the gap, and answers
 * frequency look-ups. AddBand leaves the derived fields at their defaults, so UpdateBandLimits has
 * to run after a band is added and again when its edges or scheme, the IF or the gap change.
 * FindBand relies on the last such run and does not refresh it.
 */
#include "engine/BandPlan.h"

#include "engine/Extended.h"
#include "engine/PositiveLO.h"

#include <algorithm>
#include <limits>

namespace tarnwick {

void AddBand(TBands& bands, std::string name, bool selected, std::int32_t fMin, std::int32_t fMax,
             std::int32_t transform) {
    TBand band;
    band.Selected = selected;
    band.Name = std::move(name);
    band.FMin = fMin;
    band.FMax = fMax;
    band.Transform = transform;
    bands.push_back(std::move(band));
}

namespace {

// Bytes of the well-formed UTF-8 character at the start of text, or 0.
std::size_t CharacterBytes(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t bytes = lead < 0x80                   ? 1
                              : lead >= 0xC2 && lead < 0xE0 ? 2
                              : lead >= 0xE0 && lead < 0xF0 ? 3
                              : lead >= 0xF0 && lead < 0xF5 ? 4
                                                            : 0;
    // Checked before the loop reads a trailing byte, so a character cut off at the end of the text
    // gives 0.
    if (bytes == 0 || bytes > text.size())
        return 0;
    for (std::size_t i = 1; i < bytes; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 0;
    }
    return bytes;
}

} // namespace

std::size_t BandNameLength(std::string_view name) {
    std::size_t length = 0;
    // The last step may add 2, so an overlong name yields 256 or 257: too long, not how long.
    while (!name.empty() && length <= MaxBandNameLength) {
        const std::size_t bytes = CharacterBytes(name);
        length += bytes == 4 ? 2 : 1; // a surrogate pair beyond the BMP
        name.remove_prefix(std::max<std::size_t>(bytes, 1));
    }
    return length;
}

namespace {

std::int32_t Saturate(std::int64_t v) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(v, lo, hi));
}

// Edge widened by a percentage of itself; the quotient truncates toward zero like the
// 32-bit arithmetic it stands for, but cannot overflow.
std::int32_t WidenByPercent(std::int32_t edge, std::int32_t gap, int sign) {
    // Truncated before the sign is applied, so 7050 kHz at 3 percent moves by 211 either way, to
    // 6839 or 7261.
    const std::int64_t delta = static_cast<std::int64_t>(edge) * gap / 100;
    return Saturate(static_cast<std::int64_t>(edge) + sign * delta);
}

} // namespace

void UpdateBandLimits(TBands& bands, std::int32_t ifKHz, std::int32_t gap, std::int32_t gapMode) {
    for (TBand& b : bands) {
        if (IsKnownScheme(b.Transform))
            b.Feasible = HasPositiveLO(b, ifKHz);
        switch (gapMode) {
        case gmPercent:
            b.GuardMin = WidenByPercent(b.FMin, gap, -1);
            b.GuardMax = WidenByPercent(b.FMax, gap, +1);
            break;
        case gmKHz:
            // Widened first, since an edge near the 32-bit limits would overflow before Saturate
            // saw it.
            b.GuardMin = Saturate(static_cast<std::int64_t>(b.FMin) - gap);
            b.GuardMax = Saturate(static_cast<std::int64_t>(b.FMax) + gap);
            break;
        default:
            break;
        }
    }
}

std::int32_t FindBand(const TBands& bands, std::int32_t transform, double freqMHz) {
    // Rounded once, after the product: 7.1 MHz becomes exactly 7100 and so still lies on an edge
    // of 7100 kHz.
    const double x = StoreDouble(Ext(freqMHz) * 1000);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const TBand& b = bands[i];
        // A NaN frequency fails these comparisons, and no frequency passes them when FMin is above
        // FMax.
        if (TakesPart(b) && b.Transform == transform && b.FMin <= x && x <= b.FMax)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::int64_t LOFrequency(std::int32_t transform, std::int64_t rfKHz, std::int64_t ifKHz) {
    return SchemeLO(transform, rfKHz, ifKHz);
}

double LOFrequency(std::int32_t transform, double rfMHz, double ifMHz) {
    return StoreDouble(SchemeLO(transform, Ext(rfMHz), Ext(ifMHz)));
}

} // namespace tarnwick
