#pragma once

#include "BandDialog.h"
#include "QtPrinters.h"
#include "TDialogs.h"
#include "TMixerDialog.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace tarnwick::testing {

// Answers every blocking question from answers given in advance and records what was asked.
// Without an answer a file dialog and the band dialog count as cancelled and the question as
// answered No.
class TFakeDialogs : public TDialogs {
  public:
    using TBandAnswer = TBandFields;

    QStringList Errors;
    QStringList Questions;
    std::deque<bool> ConfirmAnswers;
    std::deque<QString> FileNames;        // chosen names of the next file dialogs
    std::vector<TFileDialog> FileDialogs; // each dialog as it was shown
    std::deque<TBandAnswer> BandAnswers;  // OK with these texts and filter
    std::vector<TBandAnswer> BandDialogs; // what each band dialog was given
    QStringList BandDialogKinds;          // "new" or "edit"
    // When set, the real band dialog is shown and this runs once it is open.
    std::function<void(TForm2&)> DriveRealBandDialog;
    // The mixer table dialog is always the real one, driven by this once it is open; without
    // it the dialog counts as cancelled.
    std::function<void(TMixerDialog&)> DriveMixerDialog;
    int MixerDialogCount = 0;

    void ShowError(QWidget*, const QString& message) override { Errors << message; }

    bool Confirm(QWidget*, const QString& question) override {
        Questions << question;
        if (ConfirmAnswers.empty())
            return false;
        const bool answer = ConfirmAnswers.front();
        ConfirmAnswers.pop_front();
        return answer;
    }

    bool Execute(QWidget*, TFileDialog& dialog) override {
        FileDialogs.push_back(dialog);
        if (FileNames.empty())
            return false;
        dialog.FileName = FileNames.front();
        FileNames.pop_front();
        return true;
    }

    bool NewBandDialog(QWidget* parent, TBandFields& fields) override {
        BandDialogKinds << QStringLiteral("new");
        return BandDialog(parent, fields, &tarnwick::NewBandDialog);
    }

    bool EditBandDialog(QWidget* parent, TBandFields& fields) override {
        BandDialogKinds << QStringLiteral("edit");
        return BandDialog(parent, fields, &tarnwick::EditBandDialog);
    }

    bool MixerTableDialog(QWidget* parent, std::optional<TMixer>& mixer) override;
    bool SecondMixerTableDialog(QWidget* parent, TSecondMixer& mixer,
                                const std::optional<TMixer>& first) override;

  private:
    using TRealDialog = bool (*)(TDialogs&, QWidget*, TBandFields&);

    bool BandDialog(QWidget* parent, TBandFields& fields, TRealDialog real);
};

} // namespace tarnwick::testing
