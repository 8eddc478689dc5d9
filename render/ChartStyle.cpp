/*
 * Turns the chart's font size and colour words into Qt's font and colour types.
 */
#include "render/ChartStyle.h"

#include "render/FormFont.h"

namespace tarnwick {

QFont ChartFont() {
    return FormFont(ChartFontPixelSize);
}

// The lowest byte is red: 0x0000FF gives pure red, 0xFF0000 pure blue.
QColor ChartColor(std::int32_t colorWord) {
    return QColor(colorWord & 0xFF, (colorWord >> 8) & 0xFF, (colorWord >> 16) & 0xFF);
}

} // namespace tarnwick
