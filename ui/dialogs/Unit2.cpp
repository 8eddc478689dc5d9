/*
 * Builds the modal band form and runs it for two callers, one that proposes values and one that
 * starts from an existing band. Both construct the form, preset its boxes and hand it to
 * RunBandDialog, which copies the texts out once the form has been accepted. The OK handler
 * rewrites the boxes in their checked form before it accepts, so the callers receive the rewritten
 * texts.
 */
#include "Unit2.h"

#include "BandPlan.h"
#include "ControlFactory.h"
#include "ErrorGuard.h"
#include "FormFont.h"
#include "TEdit.h"
#include "TextConvert.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace tarnwick {

namespace {

// The three boxes share their left edge and size.
QRect EditPlace(int top) {
    return {92, top, 121, 21};
}

// A text that StrToInt rejects throws here, before the caller's setText, so the box keeps what was
// typed.
QString IntegerText(const QLineEdit* edit) {
    return QString::number(StrToInt(Text(edit)));
}

bool RunBandDialog(TForm2& form, QString& name, QString& fMin, QString& fMax) {
    // Cancel returns before the assignments, so the caller's three strings stay as they were.
    if (form.exec() != QDialog::Accepted)
        return false;
    name = form.Edit1->text();
    fMin = form.Edit2->text();
    fMax = form.Edit3->text();
    return true;
}

} // namespace

TForm2::TForm2(TDialogs& dialogs, QWidget* parent) : QDialog(parent), Dialogs(dialogs) {
    setWindowTitle(QStringLiteral("Add new band"));
    setFont(FormFont(11));
    setFixedSize(226, 177);

    // The boxes step down by 32 pixels (tops 16, 48, 80) and each label starts 3 pixels below the
    // top of its box.
    Label1 = MakeLabel(this, "Band Name", {16, 19});
    Edit1 = MakeEdit(this, "???", EditPlace(16));
    // A map refuses longer names, so the dialog never makes a plan that cannot be loaded again.
    Edit1->setMaxLength(static_cast<int>(MaxBandNameLength));
    Label2 = MakeLabel(this, "Freq Min, kHz", {16, 51});
    Edit2 = MakeEdit(this, "1800", EditPlace(48));
    Label3 = MakeLabel(this, "Freq Max, kHz", {16, 83});
    Edit3 = MakeEdit(this, "30000", EditPlace(80));

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                              QStringLiteral("OK"), this);
    BitBtn1->setGeometry(24, 136, 75, 25);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                              QStringLiteral("Cancel"), this);
    BitBtn2->setGeometry(128, 136, 75, 25);

    connect(BitBtn1, &QPushButton::clicked, this,
            [this] { RunGuarded(Dialogs, this, [this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

// The first failure throws past accept() and so leaves the form open; boxes handled before it keep
// their rewritten text.
void TForm2::BitBtn1Click() {
    Edit1->setText(QString::fromStdString(Trim(Text(Edit1))));
    if (Edit1->text().isEmpty())
        throw TError("Band name is empty");
    Edit2->setText(IntegerText(Edit2));
    Edit3->setText(IntegerText(Edit3));
    accept();
}

bool NewBandDialog(TDialogs& dialogs, QWidget* parent, QString& name, QString& fMin,
                   QString& fMax) {
    TForm2 form(dialogs, parent);
    // Typing replaces the proposed name.
    form.Edit1->setFocus();
    form.Edit1->selectAll();
    return RunBandDialog(form, name, fMin, fMax);
}

bool EditBandDialog(TDialogs& dialogs, QWidget* parent, QString& name, QString& fMin,
                    QString& fMax) {
    TForm2 form(dialogs, parent);
    form.setWindowTitle(QStringLiteral("Edit band"));
    form.Edit1->setText(name);
    form.Edit2->setText(fMin);
    form.Edit3->setText(fMax);
    return RunBandDialog(form, name, fMin, fMax);
}

} // namespace tarnwick
