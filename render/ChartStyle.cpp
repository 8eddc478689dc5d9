#include "ChartStyle.h"

namespace tarnwick {

QFont ChartFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(ChartFontPixelSize);
    return font;
}

QColor ChartColor(std::int32_t colorWord) {
    return QColor(colorWord & 0xFF, (colorWord >> 8) & 0xFF, (colorWord >> 16) & 0xFF);
}

} // namespace tarnwick
