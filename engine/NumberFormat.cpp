#include "engine/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace tarnwick {

namespace {

__extension__ typedef unsigned __int128 UInt128;

constexpr std::int64_t Pow10(int n) {
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Magnitude scaled by 10^decimals and rounded half away from zero, computed exactly from the
// significand; nullopt-like false when it does not fit in 64 bits.
bool ScaledMagnitude(double magnitude, int decimals, UInt128& scaled) {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent); // magnitude = fraction * 2^exponent
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent; // magnitude = significand / 2^shift
    if (shift <= 0)
        return false; // an integer too large for the fast path
    // One more decimal than needed, truncated, decides the rounding: a 5 or more rounds up.
    const UInt128 product =
        static_cast<UInt128>(significand) * static_cast<std::uint64_t>(Pow10(decimals + 1));
    const UInt128 truncated = shift >= 128 ? 0 : product >> shift;
    scaled = truncated / 10 + (truncated % 10 >= 5 ? 1 : 0);
    return true;
}

std::string ToDecimal(UInt128 v) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    return digits;
}

} // namespace

std::string FormatFixed(double value, int decimals, char separator) {
    if (decimals < 0 || decimals > 6)
        throw std::invalid_argument("FormatFixed: decimals out of range");
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    std::string text;
    UInt128 scaled = 0;
    if (magnitude == 0) {
        text = "0";
        text.append(static_cast<std::size_t>(decimals > 0 ? decimals + 1 : 0), '0');
        if (decimals > 0)
            text[1] = separator;
        return text;
    }
    if (ScaledMagnitude(magnitude, decimals, scaled)) {
        const auto unit = static_cast<UInt128>(Pow10(decimals));
        text = ToDecimal(scaled / unit);
        if (decimals > 0) {
            std::string frac = ToDecimal(scaled % unit);
            text += separator;
            text.append(static_cast<std::size_t>(decimals) - frac.size(), '0');
            text += frac;
        }
        if (negative && scaled != 0)
            text.insert(text.begin(), '-');
        return text;
    }
    // A whole number beyond 2^53: printf writes it exactly.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
    text = buffer;
    if (decimals > 0) {
        text += separator;
        text.append(static_cast<std::size_t>(decimals), '0');
    }
    if (negative)
        text.insert(text.begin(), '-');
    return text;
}

std::string RoundTrip(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace tarnwick
