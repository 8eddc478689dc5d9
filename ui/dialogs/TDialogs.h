#pragma once

#include "MixerTable.h"
#include "TFileDialog.h"

#include <QString>

#include <optional>

class QWidget;

namespace tarnwick {

// Everything that blocks on the user goes through here, so that tests can answer in advance.
class TDialogs {
  public:
    virtual ~TDialogs() = default;

    // The application's error box: the message of a failed command.
    virtual void ShowError(QWidget* parent, const QString& message) = 0;

    // Yes/No question titled "Confirm"; true for Yes.
    virtual bool Confirm(QWidget* parent, const QString& question) = 0;

    // Runs a file dialog; on confirmation stores the chosen name in dialog.FileName.
    virtual bool Execute(QWidget* parent, TFileDialog& dialog) = 0;

    // The band dialog: on OK the three texts come back through the parameters.
    virtual bool NewBandDialog(QWidget* parent, QString& name, QString& fMin, QString& fMax) = 0;
    virtual bool EditBandDialog(QWidget* parent, QString& name, QString& fMin, QString& fMax) = 0;

    // The mixer spur table dialog: on OK the table (none: no table) comes back through mixer.
    virtual bool MixerTableDialog(QWidget* parent, std::optional<TMixer>& mixer) = 0;
};

} // namespace tarnwick
