#pragma once

#include "TDialogs.h"

#include <QApplication>

#include <optional>

namespace tarnwick {

// The window benchmarks need no answers; a failure is kept for the run to report.
class TNoDialogs : public TDialogs {
  public:
    QString Error;

    void ShowError(QWidget*, const QString& message) override { Error = message; }
    bool Confirm(QWidget*, const QString&) override { return false; }
    bool Execute(QWidget*, TFileDialog&) override { return false; }
    bool NewBandDialog(QWidget*, QString&, QString&, QString&) override { return false; }
    bool EditBandDialog(QWidget*, QString&, QString&, QString&) override { return false; }
    bool MixerTableDialog(QWidget*, std::optional<TMixer>&) override { return false; }
};

// One application for every benchmark of the run, on the offscreen platform unless told.
inline void EnsureApplication() {
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "ui_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives until the process ends
}

} // namespace tarnwick
