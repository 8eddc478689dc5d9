#pragma once

#include "ErrorGuard.h"
#include "TDialogs.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <exception>

namespace tarnwick {

// The error guard for handlers that run inside a paint event, where no box may open: a
// failure's message is shown once the event loop is back, a message repeated by later paints
// only once until Reset() (new content to paint).
class TDeferredErrors {
  public:
    TDeferredErrors(TDialogs& dialogs, QWidget* parent) : Dialogs(dialogs), Parent(parent) {}

    template <class Handler> void Run(Handler&& handler) noexcept {
        try {
            handler();
        } catch (...) {
            Report(CurrentErrorMessage());
        }
    }

    void Reset() { Reported.clear(); }

  private:
    void Report(const QString& message) noexcept {
        if (message == Reported)
            return;
        Reported = message;
        try {
            QTimer::singleShot(0, Parent, [this, message] {
                try {
                    Dialogs.ShowError(Parent, message);
                } catch (...) {
                    // Nothing is left to tell the user with.
                }
            });
        } catch (...) {
        }
    }

    TDialogs& Dialogs;
    QPointer<QWidget> Parent;
    QString Reported;
};

} // namespace tarnwick
