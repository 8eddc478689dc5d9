#pragma once

#include "BandFields.h"
#include "TFileDialog.h"
#include "engine/MixerTable.h"
#include "engine/SecondStage.h"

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

    // The band dialog: on OK the texts and the filter come back through fields.
    virtual bool NewBandDialog(QWidget* parent, TBandFields& fields) = 0;
    virtual bool EditBandDialog(QWidget* parent, TBandFields& fields) = 0;

    // The mixer spur table dialog: on OK the table (none: no table) comes back through mixer.
    virtual bool MixerTableDialog(QWidget* parent, std::optional<TMixer>& mixer) = 0;
    // The same dialog for the second mixer, which follows the first mixer (first) in what it
    // does not set itself: on OK its settings come back through mixer.
    virtual bool SecondMixerTableDialog(QWidget* parent, TSecondMixer& mixer,
                                        const std::optional<TMixer>& first) = 0;
};

} // namespace tarnwick
