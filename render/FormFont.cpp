/*
 * Asks the font database for the preferred family at each call and sets the height in pixels,
 * independent of the screen's resolution.
 */
#include "render/FormFont.h"

#include <QFontDatabase>

namespace tarnwick {

QFont FormFont(int pixelSize) {
    static const QString Tahoma = QStringLiteral("Tahoma");
    QFont font;
    if (QFontDatabase::hasFamily(Tahoma)) {
        font.setFamily(Tahoma);
    } else {
        font.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        font.setStretch(QFont::SemiCondensed);
    }
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace tarnwick
