#pragma once

#include "TDialogs.h"

#include <QApplication>

#include <optional>

namespace tarnwick {

// The window benchmarks need no answers; a failure ends the run with its message.
class TNoDialogs : public TDialogs {
  public:
    QString Error;

    void ShowError(QWidget*, const QString& message) override { Error = message; }
    bool Confirm(QWidget*, const QString&) override { return false; }
    bool Execute(QWidget*, TFileDialog&) override { return false; }
    bool NewBandDialog(QWidget*, TBandFields&) override { return false; }
    bool EditBandDialog(QWidget*, TBandFields&) override { return false; }
    bool MixerTableDialog(QWidget*, std::optional<TMixer>&) override { return false; }
    bool SecondMixerTableDialog(QWidget*, TSecondMixer&, const std::optional<TMixer>&) override {
        return false;
    }
};

// A widget application on the offscreen platform unless another is chosen, made once.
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
