#pragma once

#include <QColor>

namespace tarnwick {

// Colours of the filter graph, shared by the window and its images: receive in blue, transmit
// in red, each filter's response a dashed (receive) or dotted (transmit) line of its side's
// colour.
inline const QColor FilterGuardColor(214, 236, 214); // the guard range
inline const QColor FilterRxColor(0, 70, 160);
inline const QColor FilterTxColor(190, 30, 30);

inline constexpr int FilterMaskWidth = 2;
// Points of a filter's response across the axis: smooth at any width the window takes.
inline constexpr int FilterCurvePoints = 600;

} // namespace tarnwick
