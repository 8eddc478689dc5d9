#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

// The spur formulas are evaluated with 64-bit-significand intermediates and rounded to double
// only when a result is stored, so that mathematically equal receive frequencies come out
// bit-identical. Everything that compares or folds frequencies relies on it.
static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended format");

namespace tarnwick {

using Extended = long double;

inline Extended Ext(double v) { return static_cast<Extended>(v); }
inline Extended Ext(std::int64_t v) { return static_cast<Extended>(v); }
inline Extended Ext(std::int32_t v) { return static_cast<Extended>(v); }
inline double StoreDouble(Extended v) { return static_cast<double>(v); }

// Kilohertz edge as MHz at extended precision, e.g. GuardMin / 1000.
inline Extended KHzToMHz(std::int32_t kHz) { return Ext(kHz) / 1000; }

// Nearest integer, an exact half to the even neighbour (the default rounding mode).
inline std::int64_t RoundHalfEven(Extended v) { return std::llrint(v); }

} // namespace tarnwick
