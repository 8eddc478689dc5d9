#include "ChartStyle.h"

#include <QFontDatabase>

namespace tarnwick {

QFont ChartFont() {
    static const QString Tahoma = QStringLiteral("Tahoma");
    QFont font;
    if (QFontDatabase::hasFamily(Tahoma)) {
        font.setFamily(Tahoma);
    } else {
        // As the window does: the system's font, a little narrower.
        font.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        font.setStretch(QFont::SemiCondensed);
    }
    font.setPixelSize(ChartFontPixelSize);
    return font;
}

QColor ChartColor(std::int32_t colorWord) {
    return QColor(colorWord & 0xFF, (colorWord >> 8) & 0xFF, (colorWord >> 16) & 0xFF);
}

} // namespace tarnwick
