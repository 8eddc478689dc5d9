/*
 * Looks only at whether three environment variables are non-empty; it never tries to connect to a
 * display.
 */
#include "DisplayCheck.h"

#include <QtGlobal>

namespace tarnwick {

bool DisplayConfigured() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace tarnwick
