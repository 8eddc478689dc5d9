/*
 * Narrows the default locale's decimal mark to a char: a comma passes, U+066B becomes '.'.
 */
#include "DecimalSeparator.h"

#include <QLocale>

namespace tarnwick {

char DecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 0x80 ? static_cast<char>(point[0].unicode())
                                                          : '.';
}

} // namespace tarnwick
