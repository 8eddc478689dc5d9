/*
 * Runs the modal dialog that adds or edits a band. Both entry functions build a form, settle its
 * text boxes and pass it to RunBandDialog, which loads the filter, runs the form and copies the
 * results back after OK. The OK handler tidies and checks the texts before accepting, so callers
 * receive a trimmed, non-empty name and edges that parsed as integers.
 */
#include "BandDialog.h"
#include "engine/Error.h"

#include "ControlFactory.h"
#include "ErrorGuard.h"
#include "TBandFilterBox.h"
#include "TEdit.h"
#include "engine/BandPlan.h"
#include "engine/TextConvert.h"
#include "render/FormFont.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace tarnwick {

namespace {

// The three boxes share their left edge and size.
QRect EditPlace(int top) {
    return {92, top, 121, 21};
}

QString IntegerText(const QLineEdit* edit) {
    return QString::number(StrToInt(Text(edit)));
}

// Fields is written only after OK; on Cancel it keeps its old values and the result is false.
bool RunBandDialog(TForm2& form, TBandFields& fields) {
    form.GroupBox1->Show(fields.Filter);
    form.SetModelEdges(fields.ModelEdges);
    if (form.exec() != QDialog::Accepted)
        return false;
    fields.Name = form.Edit1->text();
    fields.FMin = form.Edit2->text();
    fields.FMax = form.Edit3->text();
    fields.Filter = form.Filter();
    return true;
}

} // namespace

TForm2::TForm2(TDialogs& dialogs, QWidget* parent) : QDialog(parent), Dialogs(dialogs) {
    setWindowTitle(QStringLiteral("Add new band"));
    setFont(FormFont(11));
    setFixedSize(226, 303);

    Label1 = MakeLabel(this, "Band Name", {16, 19});
    Edit1 = MakeEdit(this, "???", EditPlace(16));
    // A map refuses longer names, so the dialog never makes a plan that cannot be loaded again.
    Edit1->setMaxLength(static_cast<int>(MaxBandNameLength));
    Label2 = MakeLabel(this, "Freq Min, kHz", {16, 51});
    Edit2 = MakeEdit(this, "1800", EditPlace(48));
    Label3 = MakeLabel(this, "Freq Max, kHz", {16, 83});
    Edit3 = MakeEdit(this, "30000", EditPlace(80));
    GroupBox1 = new TBandFilterBox(Dialogs, this);
    GroupBox1->setGeometry(8, 108, 210, 146);
    // Asked through a callback, so the filter box gets the edges as typed at that moment.
    GroupBox1->DefaultEdges = [this] { return DefaultModelEdges(); };

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                              QStringLiteral("OK"), this);
    BitBtn1->setGeometry(24, 262, 75, 25);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                              QStringLiteral("Cancel"), this);
    BitBtn2->setGeometry(128, 262, 75, 25);

    connect(BitBtn1, &QPushButton::clicked, this,
            [this] { RunGuarded(Dialogs, this, [this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

// Each check throws before accept() is reached, so bad input leaves the dialog open with
// RunGuarded handling the error. Boxes already rewritten by then keep their tidied text.
void TForm2::BitBtn1Click() {
    Edit1->setText(QString::fromStdString(Trim(Text(Edit1))));
    if (Edit1->text().isEmpty())
        throw TError("Band name is empty");
    Edit2->setText(IntegerText(Edit2));
    Edit3->setText(IntegerText(Edit3));
    ChosenFilter = GroupBox1->Chosen();
    accept();
}

std::optional<TModelEdges> TForm2::DefaultModelEdges() const {
    std::int32_t lo = 0;
    std::int32_t hi = 0;
    try {
        lo = StrToInt(Text(Edit2));
        hi = StrToInt(Text(Edit3));
    } catch (const TError&) {
        return std::nullopt; // edges not typed right yet: the model's stay as they are
    }
    if (ModelEdges)
        return ModelEdges(lo, hi);
    // Edges may be typed in either order: 7200 and 7000 give a model from 7000 to 7200. A
    // ModelEdges function, when set, receives them unsorted.
    return TModelEdges{std::min(lo, hi), std::max(lo, hi)};
}

// The name and edges in fields are not read here: the constructor's texts stand as the proposal,
// while the filter still comes from fields.
bool NewBandDialog(TDialogs& dialogs, QWidget* parent, TBandFields& fields) {
    TForm2 form(dialogs, parent);
    // Typing replaces the proposed name.
    form.Edit1->setFocus();
    form.Edit1->selectAll();
    return RunBandDialog(form, fields);
}

bool EditBandDialog(TDialogs& dialogs, QWidget* parent, TBandFields& fields) {
    TForm2 form(dialogs, parent);
    form.setWindowTitle(QStringLiteral("Edit band"));
    form.Edit1->setText(fields.Name);
    form.Edit2->setText(fields.FMin);
    form.Edit3->setText(fields.FMax);
    return RunBandDialog(form, fields);
}

} // namespace tarnwick
