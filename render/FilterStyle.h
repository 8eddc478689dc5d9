#pragma once

#include <QColor>

namespace tarnwick {

// Colours of the filter graph, shared by the window and its images: receive in blue, transmit
// in orange, each side's Butterworth response a dashed (receive) or dotted (transmit) line of its
// side's colour; the band's own filter in black, and red kept for the entries it falls short of.
inline const QColor FilterGuardColor(214, 236, 214); // the guard range
inline const QColor FilterRxColor(0, 70, 160);
inline const QColor FilterTxColor(210, 120, 0);
inline const QColor FilterBandColor(0, 0, 0);
inline const QColor FilterShortColor(220, 0, 0);

inline constexpr int FilterMaskWidth = 2;
inline constexpr int FilterBandWidth = 2;
inline constexpr int FilterShortWidth = 4;
inline constexpr int FilterShortDot = 7; // a short entry's ends, so a single frequency shows
// Points of a filter's response across the axis: smooth at any width the window takes.
inline constexpr int FilterCurvePoints = 600;

} // namespace tarnwick
