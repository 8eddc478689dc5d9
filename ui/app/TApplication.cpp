/*
 * Puts a catch around Qt's event dispatch. The failure's text is copied out first, then
 * OnException runs under its own try, so a handler that throws cannot unwind through Qt either.
 */
#include "TApplication.h"

#include <exception>

namespace tarnwick {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    try {
        if (OnException)
            OnException(message);
    } catch (...) {
        // Nothing is left to tell the user with.
    }
    return false;
}

} // namespace tarnwick
