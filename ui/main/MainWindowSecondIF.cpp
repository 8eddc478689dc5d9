#include "MainWindow.h"

#include "ControlFactory.h"
#include "TEdit.h"
#include "TFiltersPage.h"
#include "TSecondIFPage.h"
#include "TSpinButton.h"
#include "TUpDown.h"
#include "engine/TextConvert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>

#include <utility>

namespace tarnwick {

namespace {

// The box's integer for one field of the stage, checked by the stage's own rule; the box is
// marked with what is wrong, or cleared.
void CheckStageBox(TEdit* box, const TSecondStage& valid, std::int32_t TSecondStage::*field) {
    if (!box->CheckInteger().isEmpty())
        return;
    TSecondStage stage = valid;
    stage.*field = StrToInt(Text(box));
    try {
        CheckSecondStage(stage);
    } catch (const TSecondStageFault& fault) {
        // The box says which value it is; its mark gives the problem alone.
        box->SetFault(QString::fromStdString(fault.Problem));
    }
}

} // namespace

// The controls live in the top row of the "Second IF" page, so the window keeps its size and
// places while the second conversion goes unused.
void TForm1::CreateSecondIFControls() {
    SecondIF = new TSecondIFPage(this);
    QWidget* row = SecondIF->SettingsRow;
    SecondIFCheckBox = MakeCheckBox(row, "Second IF", false, {4, 6, 66, 17});
    IF2Edit = MakeEdit(row, "455", {76, 4, 42, 21});
    IF2SpinButton1 = MakeSpinButton(row, IF2Edit, {119, 4, 15, 22});
    IF2SpinButton2 = MakeSpinButton(row, IF2Edit, {135, 4, 15, 22});
    IF2UnitLabel = MakeLabel(row, "kHz", {154, 7});
    Scheme2ComboBox =
        MakeDropDownList(row,
                         {QStringLiteral("IF = LO - RF"), QStringLiteral("IF = RF - LO"),
                          QStringLiteral("IF = RF + LO")},
                         {180, 4, 92, 21});
    Scheme2ComboBox->setCurrentIndex(0);
    RoofingLabel = MakeLabel(row, "Roofing bandwidth", {284, 7});
    RoofingEdit = MakeEdit(row, "15", {382, 4, 42, 21});
    RoofingUnitLabel = MakeLabel(row, "kHz", {428, 7});
    RX2OrderLabel = MakeLabel(row, "Max RX2 order", {462, 7});
    RX2OrderEdit = MakeEdit(row, "15", {542, 4, 34, 21});
    RX2OrderUpDown = MakeUpDown(row, RX2OrderEdit, 15, {576, 4, 16, 21});
    RX2OrderShown = RX2OrderEdit->text();
    EnableSecondIFControls();
}

void TForm1::EnableSecondIFControls() {
    const bool on = SecondIFCheckBox->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{
             IF2Edit, IF2SpinButton1, IF2SpinButton2, IF2UnitLabel, Scheme2ComboBox, RoofingLabel,
             RoofingEdit, RoofingUnitLabel, RX2OrderLabel, RX2OrderEdit, RX2OrderUpDown})
        control->setEnabled(on);
    MixerTable2->setEnabled(on);
}

QString TForm1::CheckSecondIFBoxes() {
    if (!SecondIFCheckBox->isChecked()) {
        for (TEdit* box : {IF2Edit, RoofingEdit, RX2OrderEdit})
            box->SetFault({});
        return {};
    }
    const TSecondStage valid;
    CheckStageBox(IF2Edit, valid, &TSecondStage::IF2);
    CheckStageBox(RoofingEdit, valid, &TSecondStage::Bandwidth);
    RX2OrderEdit->CheckInteger();
    for (const TEdit* box : {IF2Edit, RoofingEdit, RX2OrderEdit}) {
        if (!box->Fault().isEmpty())
            return box->Fault();
    }
    return {};
}

// The stage of the boxes: each box that holds a valid number is taken, the others keep what the
// stage held. The second order follows the first until the user sets it.
std::optional<TSecondStage> TForm1::ChosenSecondStage() const {
    if (!SecondIFCheckBox->isChecked())
        return std::nullopt;
    TSecondStage stage = Work.SecondStage().value_or(KeptStage);
    const auto take = [](const TEdit* box, std::int32_t& value) {
        if (box->Fault().isEmpty())
            value = StrToInt(Text(box));
    };
    take(IF2Edit, stage.IF2);
    take(RoofingEdit, stage.Bandwidth);
    if (Scheme2ComboBox->currentIndex() >= 0)
        stage.Transform = Scheme2ComboBox->currentIndex() + 1;
    if (RX2OrderEdit->Fault().isEmpty() && RX2OrderEdit->text() != RX2OrderShown)
        stage.MaxOrderRX = OrderInRange(StrToInt(Text(RX2OrderEdit)));
    return stage;
}

// A plan put in place without a second stage leaves the boxes' values for the next tick, but not
// the second mixer's table and levels nor the second wanted level: no box shows them, they
// belonged to another plan, and a save would write them into this one.
void TForm1::ForgetUnshownSecondValues() {
    if (Work.SecondStage())
        return;
    KeptStage.Mixer = {};
    KeptStage.WantedLevel.reset();
}

// The stage as the plan holds it; without one the boxes keep what they show for the next tick.
void TForm1::ShowSecondStage() {
    const std::optional<TSecondStage>& stage = Work.SecondStage();
    SecondIFCheckBox->setChecked(stage.has_value());
    if (stage) {
        KeptStage = *stage;
        IF2Edit->setText(QString::number(stage->IF2));
        Scheme2ComboBox->setCurrentIndex(stage->Transform - 1);
        RoofingEdit->setText(QString::number(stage->Bandwidth));
    }
    ShowSecondOrderInUse();
    EnableSecondIFControls();
}

void TForm1::ShowSecondOrderInUse() {
    const std::optional<TSecondStage>& stage = Work.SecondStage();
    // Unticked, the box keeps what it holds for the next tick.
    if (!stage)
        return;
    const std::int32_t order =
        stage && stage->MaxOrderRX ? *stage->MaxOrderRX : Work.Settings().MaxOrderRX;
    // Shown, not typed: no settings pass of its own.
    const bool updating = std::exchange(Updating, true);
    const auto done = qScopeGuard([this, updating] { Updating = updating; });
    RX2OrderUpDown->SetPosition(order);
    RX2OrderShown = RX2OrderEdit->text();
}

void TForm1::SecondIFCheckBoxClick() {
    EnableSecondIFControls();
    Edit1Change();
    ShowSecondLevels();
}

// The pages' boxes for the target and the wanted level at the second mixer.
void TForm1::ShowSecondLevels() {
    SecondIF->ShowStage(Work.SecondStage().has_value());
    ShowSecondIFPageLevels();
    ShowFiltersSecondLevel();
}

void TForm1::ShowSecondIFPageLevels() {
    SecondIF->ShowLevels(Work.Targets().Rejection, SecondWantedLevel());
}

void TForm1::ShowFiltersSecondLevel() {
    Filters->ShowSecondWantedLevel(Work.SecondStage() ? std::optional(SecondWantedLevel())
                                                      : std::nullopt);
}

void TForm1::StepIF2(std::int64_t delta) {
    // IF2 never steps below 1 kHz.
    if (std::int64_t{StrToInt(Text(IF2Edit))} + delta >= 1)
        StepInteger(IF2Edit, delta);
}

void TForm1::IF2SpinButton1UpClick() {
    StepIF2(1);
}
void TForm1::IF2SpinButton1DownClick() {
    StepIF2(-1);
}
void TForm1::IF2SpinButton2UpClick() {
    StepIF2(10);
}
void TForm1::IF2SpinButton2DownClick() {
    StepIF2(-10);
}

void TForm1::ConnectSecondIF() {
    connect(SecondIFCheckBox, &QCheckBox::clicked, this,
            Recorded(&TForm1::SecondIFCheckBoxClick, "Second IF", TStepNaming::Action));
    connect(IF2SpinButton1, &TSpinButton::UpClick, this, Guard(&TForm1::IF2SpinButton1UpClick));
    connect(IF2SpinButton1, &TSpinButton::DownClick, this, Guard(&TForm1::IF2SpinButton1DownClick));
    connect(IF2SpinButton2, &TSpinButton::UpClick, this, Guard(&TForm1::IF2SpinButton2UpClick));
    connect(IF2SpinButton2, &TSpinButton::DownClick, this, Guard(&TForm1::IF2SpinButton2DownClick));
    // The second order box shows the order in use once the user is done with it.
    connect(RX2OrderEdit, &QLineEdit::editingFinished, this,
            [this] { RunGuarded(Dialogs, this, [&] { ShowSecondOrderInUse(); }); });
}

} // namespace tarnwick
