/*
 * Offers a band's filter as none, a typed Butterworth model or a curve loaded from a file, and
 * turns the choice into a TBandFilter. Show fills the controls from a filter and Chosen reads them
 * back, with the radio buttons deciding which part counts. The loaded curve lives in Curve, apart
 * from the radio choice, and RadioButton3 is enabled only once ShowCurve has run. DefaultEdges,
 * set from outside, fills the edge boxes when the model is chosen or Button2 is clicked. Input
 * that cannot be read leaves Chosen and Button1Click as a TError.
 */
#include "TBandFilterBox.h"
#include "engine/Error.h"

#include "ControlFactory.h"
#include "ErrorGuard.h"
#include "LocaleNumber.h"
#include "TDialogs.h"
#include "TEdit.h"
#include "engine/TextConvert.h"
#include "render/LocalName.h"
#include "workset/PlanFiles.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <memory>

namespace tarnwick {

namespace {

// An edge box's number in the user's locale, read as it is written there.
double EdgeKHz(const TEdit* edit) {
    if (const std::optional<double> value = ReadLocaleNumber(edit->text()))
        return *value;
    throw TError(QuotedText(Text(edit)) + " is not a valid floating point value");
}

} // namespace

TBandFilterBox::TBandFilterBox(TDialogs& dialogs, QWidget* parent)
    : QGroupBox(QStringLiteral("Filter"), parent), Dialogs(dialogs) {
    RadioButton1 = MakeRadioButton(this, "None", QPoint(10, 18));
    RadioButton2 = MakeRadioButton(this, "Model", QPoint(64, 18));
    RadioButton3 = MakeRadioButton(this, "From file", QPoint(126, 18));
    // Checked before the signals are connected, so the toggle handler does not run on a half-built
    // box.
    RadioButton1->setChecked(true);
    RadioButton3->setEnabled(false);

    Label4 = MakeLabel(this, "Poles", {10, 45});
    Edit4 = MakeEdit(this, "", QRect(84, 42, 40, 21));
    Label5 = MakeLabel(this, "F1, kHz", {10, 69});
    Edit5 = MakeEdit(this, "", QRect(84, 66, 116, 21));
    Label6 = MakeLabel(this, "F2, kHz", {10, 93});
    Edit6 = MakeEdit(this, "", QRect(84, 90, 116, 21));
    Button2 = new QPushButton(QStringLiteral("Guard range"), this);
    Button2->setGeometry(128, 41, 72, 23);

    Button1 = new QPushButton(QStringLiteral("From file ..."), this);
    Button1->setGeometry(10, 116, 76, 23);
    Label7 = MakeLabel(this, "", {92, 121});
    Label7->setFixedWidth(108);
    OpenDialog = {TFileDialog::TKind::Open,
                  QStringLiteral("Filter from file"),
                  QStringLiteral("Filter files (*.s2p *.csv *.tsv *.txt);;Touchstone files "
                                 "(*.s2p);;CSV files (*.csv *.tsv *.txt);;All files (*)"),
                  {},
                  {}};

    connect(RadioButton2, &QRadioButton::toggled, this, &TBandFilterBox::ModelToggled);
    connect(Button2, &QPushButton::clicked, this, &TBandFilterBox::ShowDefaultEdges);
    connect(Button1, &QPushButton::clicked, this,
            [this] { RunGuarded(Dialogs, this, [this] { Button1Click(); }); });
    // No toggled signal has reached ModelToggled yet, so the model's boxes are disabled here to
    // match "None".
    EnableModelBoxes();
}

void TBandFilterBox::Show(const std::optional<TBandFilter>& filter) {
    if (!filter) {
        RadioButton1->setChecked(true);
    } else if (const TButterworthModel* model = filter->Model()) {
        // The boxes are filled before the radio button is checked: ModelToggled then finds the
        // edges present and does not put the default ones over them.
        Edit4->setText(QString::number(model->Poles));
        Edit5->setText(LocaleNumberText(model->LoKHz));
        Edit6->setText(LocaleNumberText(model->HiKHz));
        RadioButton2->setChecked(true);
    } else {
        // ShowCurve dereferences Curve, so Curve must be set first.
        Curve = filter;
        ShowCurve();
        RadioButton3->setChecked(true);
    }
}

std::optional<TBandFilter> TBandFilterBox::Chosen() {
    if (RadioButton3->isChecked())
        return Curve;
    if (!RadioButton2->isChecked())
        return std::nullopt;
    TButterworthModel model;
    if (Edit4->text().trimmed().isEmpty())
        throw TError("Poles is empty: a Butterworth model has " + std::to_string(MinFilterPoles) +
                     ".." + std::to_string(MaxFilterPoles) + " poles");
    model.Poles = StrToInt(Text(Edit4));
    // Written back at once, so the poles box is tidied even when an edge below turns out to be
    // wrong.
    Edit4->setText(QString::number(model.Poles));
    model.LoKHz = EdgeKHz(Edit5);
    model.HiKHz = EdgeKHz(Edit6);
    CheckModel(model);
    return TBandFilter{model, {}};
}

void TBandFilterBox::Button1Click() {
    if (!Dialogs.Execute(this, OpenDialog))
        return;
    // The file is read into a local first; if that throws, Curve, the label and the radio choice
    // stay as they were.
    auto curve =
        std::make_shared<const TFilterCurve>(OpenFilterCurveFile(LocalName(OpenDialog.FileName)));
    Curve = TBandFilter{std::move(curve), QFileInfo(OpenDialog.FileName).fileName().toStdString()};
    ShowCurve();
    RadioButton3->setChecked(true);
}

// A model chosen with empty edges starts from the default edges; the poles are left to the user.
void TBandFilterBox::ModelToggled(bool checked) {
    EnableModelBoxes();
    if (!checked || !DefaultEdges)
        return;
    // Both boxes must be empty: a single edge already typed keeps the defaults out, as they would
    // replace it too.
    if (Edit5->text().trimmed().isEmpty() && Edit6->text().trimmed().isEmpty())
        ShowDefaultEdges();
    Edit4->setFocus();
}

void TBandFilterBox::ShowDefaultEdges() {
    if (!DefaultEdges)
        return;
    if (const std::optional<TModelEdges> edges = DefaultEdges()) {
        Edit5->setText(LocaleNumberText(edges->first));
        Edit6->setText(LocaleNumberText(edges->second));
    }
}

// "preselector.s2p, 201 points"; a name too long for the label loses its middle, so that its
// start and its ending stay, and the tip gives it whole.
void TBandFilterBox::ShowCurve() {
    RadioButton3->setEnabled(true);
    const TFilterCurve* curve = Curve->Curve();
    const QString name = QString::fromStdString(Curve->Name);
    const QString count =
        QStringLiteral(", ") +
        QString::fromStdString(CountText(static_cast<std::int64_t>(curve->KHz().size()), "point"));
    const QFontMetrics metrics = Label7->fontMetrics();
    // The count is kept whole and the name gets the rest: if the count takes 60 of the label's 108
    // pixels, the name has 48. A count wider than the label leaves 0, not a negative width.
    const int room = std::max(0, Label7->width() - metrics.horizontalAdvance(count));
    Label7->setText(metrics.elidedText(name, Qt::ElideMiddle, room) + count);
    Label7->setToolTip(name + count);
}

void TBandFilterBox::EnableModelBoxes() {
    // Disabled boxes keep their text, so a model typed earlier is back when RadioButton2 is
    // checked again.
    const bool model = RadioButton2->isChecked();
    for (QWidget* box :
         std::initializer_list<QWidget*>{Label4, Edit4, Button2, Label5, Edit5, Label6, Edit6})
        box->setEnabled(model);
}

} // namespace tarnwick
