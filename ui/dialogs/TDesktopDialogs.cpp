/*
 * Answers the TDialogs calls with modal Qt boxes, so each call returns only after the user has
 * closed the box. The band and mixer dialogs are handed to free functions, which get this object
 * for the questions and errors of their own. The class holds no state; a file dialog's settings
 * and last name stay in the caller's TFileDialog.
 */
#include "TDesktopDialogs.h"

#include "BandDialog.h"
#include "TMixerDialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

#include <cstdio>

namespace tarnwick {

void TDesktopDialogs::ShowError(QWidget* parent, const QString& message) {
    // Also on standard error: seen from a terminal, and checked by the package test.
    std::fprintf(stderr, "tarnwick: %s\n", qPrintable(message));
    QMessageBox::critical(parent, QCoreApplication::applicationName(), message);
}

bool TDesktopDialogs::Confirm(QWidget* parent, const QString& question) {
    // Yes is the default button, so Enter confirms; an answer other than Yes counts as a refusal.
    return QMessageBox::question(parent, QStringLiteral("Confirm"), question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

bool TDesktopDialogs::Execute(QWidget* parent, TFileDialog& dialog) {
    QFileDialog box(parent, dialog.Title);
    const bool save = dialog.Kind == TFileDialog::TKind::Save;
    box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name typed into the open dialog need not exist; loading it gives the defaults.
    box.setFileMode(QFileDialog::AnyFile);
    // Qt's ";;" separates the filters: "CSV file (*.csv);;TSV file (*.tsv)" gives two entries.
    box.setNameFilters(dialog.Filter.split(QStringLiteral(";;")));
    box.setDefaultSuffix(dialog.DefaultSuffix);
    if (!dialog.FileName.isEmpty())
        box.selectFile(dialog.FileName);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return false;
    // Reached only after confirmation, so a cancelled dialog leaves the previous name.
    dialog.FileName = box.selectedFiles().first();
    return true;
}

// The namespace qualifier is needed: without it the name would find this method, not the free
// function.
bool TDesktopDialogs::NewBandDialog(QWidget* parent, TBandFields& fields) {
    return tarnwick::NewBandDialog(*this, parent, fields);
}

bool TDesktopDialogs::EditBandDialog(QWidget* parent, TBandFields& fields) {
    return tarnwick::EditBandDialog(*this, parent, fields);
}

bool TDesktopDialogs::MixerTableDialog(QWidget* parent, std::optional<TMixer>& mixer) {
    return tarnwick::MixerTableDialog(*this, parent, mixer);
}

bool TDesktopDialogs::SecondMixerTableDialog(QWidget* parent, TSecondMixer& mixer,
                                             const std::optional<TMixer>& first) {
    return tarnwick::SecondMixerTableDialog(*this, parent, mixer, first);
}

} // namespace tarnwick
