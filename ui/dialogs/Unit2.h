#pragma once

#include "TEdit.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tarnwick {

class TDialogs;

// The band dialog: a band's name and its edges in kHz.
class TForm2 : public QDialog {
    Q_OBJECT

  public:
    // Errors of the OK button go to dialogs' error box; the dialog then stays open.
    TForm2(TDialogs& dialogs, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr; // name
    QLabel* Label2 = nullptr;
    TEdit* Edit2 = nullptr; // lower edge, kHz
    QLabel* Label3 = nullptr;
    TEdit* Edit3 = nullptr; // upper edge, kHz
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

  public slots:
    // Tidies and checks the three boxes, then closes with OK; fails (TError) with
    // "Band name is empty" or the integer conversion's message.
    void BitBtn1Click();

  private:
    TDialogs& Dialogs;
};

// Shows the dialog as designed ("Add new band"); on OK passes the three texts back.
bool NewBandDialog(TDialogs& dialogs, QWidget* parent, QString& name, QString& fMin, QString& fMax);

// Shows the dialog filled with the three texts ("Edit band"); on OK passes them back.
bool EditBandDialog(TDialogs& dialogs, QWidget* parent, QString& name, QString& fMin,
                    QString& fMax);

} // namespace tarnwick
