#pragma once

#include "TDialogs.h"

#include <QString>

#include <exception>

namespace tarnwick {

// The message of the exception being handled; call it inside a catch block only.
inline QString CurrentErrorMessage() {
    try {
        throw;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

// Runs one event handler; an exception ends it and its message goes to the error box, so the
// program goes on and the event loop never sees the exception.
template <class Handler>
void RunGuarded(TDialogs& dialogs, QWidget* parent, Handler&& handler) noexcept {
    QString message;
    try {
        handler();
        return;
    } catch (...) {
        message = CurrentErrorMessage();
    }
    try {
        dialogs.ShowError(parent, message);
    } catch (...) {
        // Nothing is left to tell the user with.
    }
}

// A form's handler as a slot: its failure goes to the error box instead of into Qt.
template <class Form, class... Args>
auto GuardedSlot(TDialogs& dialogs, Form* form, void (Form::*handler)(Args...)) {
    return [&dialogs, form, handler](Args... args) {
        RunGuarded(dialogs, form, [&] { (form->*handler)(args...); });
    };
}

} // namespace tarnwick
