#pragma once

#include "TDialogs.h"

namespace tarnwick {

// The real message boxes, file dialogs, band dialog and mixer table dialog.
class TDesktopDialogs : public TDialogs {
  public:
    void ShowError(QWidget* parent, const QString& message) override;
    bool Confirm(QWidget* parent, const QString& question) override;
    bool Execute(QWidget* parent, TFileDialog& dialog) override;
    bool NewBandDialog(QWidget* parent, TBandFields& fields) override;
    bool EditBandDialog(QWidget* parent, TBandFields& fields) override;
    bool MixerTableDialog(QWidget* parent, std::optional<TMixer>& mixer) override;
    bool SecondMixerTableDialog(QWidget* parent, TSecondMixer& mixer,
                                const std::optional<TMixer>& first) override;
};

} // namespace tarnwick
