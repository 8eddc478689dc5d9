#pragma once

#include <QColor>

namespace tarnwick {

// Colours of the IF landscape, shared by the window and its images.
inline const QColor LandscapeZoneColor(196, 236, 196);       // spur-free zone
inline const QColor LandscapeInfeasibleColor(236, 236, 236); // plan does not work: ground
inline const QColor LandscapeHatchColor(150, 150, 150);      // ... and its hatching
inline const QColor LandscapeCurveColor(0, 70, 160);         // the score
inline const QColor LandscapeIFColor(220, 0, 0);             // the main window's IF
inline const QColor LandscapeBestColor(255, 140, 0);         // the Scan IF window's ranking

inline constexpr int LandscapeHatchStep = 6; // pixels between hatching lines
inline constexpr int LandscapeIFLineWidth = 2;
inline constexpr int LandscapeBestHeight = 6; // height of a ranked range's bar
inline constexpr int LandscapeBestMinWidth = 3;

} // namespace tarnwick
