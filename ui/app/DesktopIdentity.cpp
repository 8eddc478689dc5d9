/*
 * Registers the program's name, desktop file name and window icon with Qt, all held process-wide,
 * so any window gets them.
 */
#include "DesktopIdentity.h"

#include <QApplication>
#include <QIcon>

namespace tarnwick {

void SetDesktopIdentity() {
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TARNWICK_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/" TARNWICK_APP_ID ".svg")));
}

} // namespace tarnwick
