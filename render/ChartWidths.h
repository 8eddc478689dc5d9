#pragma once

// The chart's widths in pixels that the command line checks its options against; without Qt, so
// that it can do so without the drawing libraries.

namespace tarnwick {

inline constexpr int ChartColumn0Width = 56; // the "Band" column

// A row needs its "Band" column and a drawing area wide enough to tell a band's bar from its
// guard bars and the spurs beside them.
inline constexpr int MinChartImageWidth = ChartColumn0Width + 64;
inline constexpr int MaxChartImageWidth = 16384;

} // namespace tarnwick
