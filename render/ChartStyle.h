#pragma once

#include "render/ChartWidths.h"

#include <QColor>
#include <QFont>

#include <cstdint>

namespace tarnwick {

// Chart list layout in pixels, shared by the window and the exported images (the "Band"
// column's width in ChartWidths.h).
inline constexpr int ChartFontPixelSize = 19;
inline constexpr int ChartRowHeight = 24; // the font's 19 px plus the list's item margins
inline constexpr int ChartTextMargin = 3; // left of a band name
inline constexpr QRgb ChartGridColor = 0xFFC0C0C0;

// The windows' font at the chart's 19 px. Needs a GUI application.
QFont ChartFont();

// A colour word (red + 256 * green + 65536 * blue) as a Qt colour: the chart's shapes and the
// report's row shades.
QColor ChartColor(std::int32_t colorWord);

} // namespace tarnwick
