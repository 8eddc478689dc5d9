#pragma once

#include <string>

namespace tarnwick {

// Formats with a fixed number of decimals (0..6), at least one integer digit and no
// thousands separator, rounding half away from zero on the value's exact binary value:
// FormatFixed(1.0625, 3) is "1.063", FormatFixed(1.0005, 3) is "1.000" (1.0005 is stored just
// below the tie) and FormatFixed(2.0005, 3) is "2.001" (stored just above it). A value that rounds
// to zero has no minus sign.
std::string FormatFixed(double value, int decimals, char separator = '.');

// The "#0.000" pattern: MHz values in texts.
inline std::string FormatMHz(double value, char separator = '.') {
    return FormatFixed(value, 3, separator);
}

// A spur level as the report, the export, the chart's tips and the command line write it: dBc
// with one decimal (no unit), e.g. "-62.5".
inline std::string LevelText(double level, char separator = '.') {
    return FormatFixed(level, 1, separator);
}

// Shortest text that reads back as the very same double, with a point.
std::string RoundTrip(double value);

} // namespace tarnwick
