#include "MainWindow.h"
#include "engine/Error.h"

#include "DecimalSeparator.h"
#include "FilterVerdictText.h"
#include "TBandListModel.h"
#include "TEdit.h"
#include "TReportModel.h"
#include "TRequirementsRunner.h"
#include "TUpDown.h"
#include "TVirtualListView.h"
#include "engine/TextConvert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace tarnwick {

namespace {

QString Number(std::int64_t value) {
    return QString::number(value);
}

} // namespace

TSpurView TForm1::ChosenView() const {
    if (RadioButton2->isChecked())
        return TSpurView::svRX;
    if (RadioButton3->isChecked())
        return TSpurView::svTX;
    return TSpurView::svBoth;
}

std::int32_t TForm1::CheckedIF() const {
    if (!Edit1->Fault().isEmpty())
        throw TError(Edit1->Fault().toStdString());
    return Work.Settings().IFKHz;
}

TScanSeed TForm1::ScanSeed() const {
    const TWorkSettings& settings = Work.Settings();
    return {CheckedIF(), settings.MaxOrderRX, settings.MaxOrderTX, Document.View()};
}

void TForm1::UseIF(std::int32_t ifKHz) {
    // The window recalculates only when the text really changes.
    Edit1->setText(QString::number(ifKHz));
}

void TForm1::SendSettings() {
    // Each box that holds a whole number is taken; the others keep the last number they held.
    TWorkSettings settings = Work.Settings();
    const auto take = [](const TEdit* box, std::int32_t& value) {
        if (box->Fault().isEmpty())
            value = StrToInt(Text(box));
    };
    take(Edit1, settings.IFKHz);
    take(Edit2, settings.MaxOrderRX);
    take(Edit4, settings.MaxOrderTX);
    take(Edit3, settings.Gap);
    settings.GapMode = ComboBox1->currentIndex();
    const std::optional<TSecondStage> stage = ChosenSecondStage();
    if (stage)
        KeptStage = *stage; // what a tick after an untick starts from
    // One edit, so the document tells its windows once. The settings pass draws what it changes:
    // the settings, the choices and the bands' limits (their columns).
    Send(
        [&](TWorkingSet& work) {
            work.SetSettings(settings);
            work.SetSecondStage(stage);
            Document.SetView(ChosenView());
            Document.SetShowAll(AllSpurCheckBox->isChecked());
            Document.SetSort(ChosenSort());
        },
        dcSettings | dcSecondStage | dcChoices | dcBands);
}

void TForm1::Edit1Change() {
    if (Updating)
        return;
    // Text that is no integer is marked where it was typed; nothing runs until it is mended.
    const bool valid = CheckSettingsBoxes();
    SendSettings();
    // A second order that follows the first shows it, unless the user is typing one.
    if (!RX2OrderEdit->hasFocus())
        ShowSecondOrderInUse();
    if (!valid)
        return;
    FillBandColumns();
    AutoRecalc();
}

void TForm1::FillBandColumns() {
    // The rows' texts are made when drawn, so only the rows on screen are repainted.
    BandListModel->FillColumns(Work.Settings().IFKHz);
    FillFilterColumn();
}

void TForm1::FillFilterColumn() {
    const TBands& bands = Work.Bands();
    const bool anyFilter =
        std::any_of(bands.begin(), bands.end(), [](const TBand& band) { return band.Filter; });
    if (!Work.Mixer() || !anyFilter) {
        VerdictRunner->Cancel();
        BandListModel->SetFilterTexts({});
        return;
    }
    if (!FiltersFollowChanges())
        VerdictRunner->Run(Work.RequirementsJob(Document.View()));
}

void TForm1::ShowFilterVerdicts(const TFilterRequirements* requirements) {
    BandListModel->SetFilterTexts(
        requirements ? FilterVerdictTexts(*requirements, Work.Bands().size(), DecimalSeparator())
                     : std::vector<QString>{});
}

bool TForm1::FiltersFollowChanges() const {
    return PageControl1->currentWidget() == TabSheet4 && RecalcCheckBox->isChecked() &&
           SettingsFault.isEmpty();
}

void TForm1::AutoRecalc() {
    // While a settings box holds no integer the last results stay, marked as out of date.
    if (RecalcCheckBox->isChecked() && SettingsFault.isEmpty())
        Button1Click();
}

void TForm1::Button1Click() {
    ShownCalculation = Work.Calculation(Document.View());
    if (PageControl1->currentWidget() == TabSheet1)
        FillSpurReport();
    else if (PageControl1->currentWidget() == TabSheet2)
        FillBandChart();
    else if (PageControl1->currentWidget() == TabSheet3)
        FillLandscape();
    else if (PageControl1->currentWidget() == TabSheet4)
        FillFilters();
    else
        FillSecondIF();
}

void TForm1::FillSpurReport() {
    const bool hadLevel = ReportModel->HasLevel();
    const char separator = DecimalSeparator();
    ReportModel->SetRows(
        Work.Report(Document.View(), {Document.Sort(), Document.ShowAll(), separator}),
        ShownCalculation->Mixer.has_value(), separator);
    if (ReportModel->HasLevel() != hadLevel)
        ApplyReportColumnWidths();
}

void TForm1::RecalcCheckBoxClick() {
    Button1->setVisible(!RecalcCheckBox->isChecked());
}

void TForm1::StepInteger(TEdit* box, std::int64_t delta) {
    box->setText(Number(std::int64_t{StrToInt(Text(box))} + delta));
}

void TForm1::SpinButton3UpClick() {
    StepInteger(Edit1, 1);
}
void TForm1::SpinButton3DownClick() {
    StepInteger(Edit1, -1);
}
void TForm1::SpinButton1UpClick() {
    StepInteger(Edit1, 10);
}
void TForm1::SpinButton1DownClick() {
    StepInteger(Edit1, -10);
}

namespace {

// The gap steps by 1 % or by 50 kHz (or any other unit).
std::int32_t GapStep(const QComboBox* unit) {
    return unit->currentIndex() == gmPercent ? 1 : 50;
}

} // namespace

void TForm1::SpinButton2UpClick() {
    StepInteger(Edit3, GapStep(ComboBox1));
}

void TForm1::SpinButton2DownClick() {
    // The gap never steps below 0.
    const std::int32_t step = GapStep(ComboBox1);
    if (StrToInt(Text(Edit3)) >= step)
        StepInteger(Edit3, -step);
}

// A tick has reached the working set already (TickRow); the click recalculates. Only ticked
// bands have requirements, so the filter verdicts follow too.
void TForm1::ListView1Click() {
    FillFilterColumn();
    AutoRecalc();
}

void TForm1::TickRow(int row, bool ticked) {
    // The click that follows redraws (ListView1Click): the list keeps its rows and selection.
    RecordStep(QStringLiteral("Tick"), TStepNaming::ActionAndBand, [&] {
        Send([&](TWorkingSet& work) { work.SetSelected(static_cast<std::size_t>(row), ticked); },
             dcBands);
    });
}

void TForm1::RefreshBandList() {
    BandListModel->Rebuild();
    Edit1Change();
}

// The plan is limited for the settings last typed right, so while a box holds no number the
// edited plan's rows show what those settings give instead of empty columns.
void TForm1::RefreshBandListAfterEdit() {
    RefreshBandList();
    if (!SettingsFault.isEmpty())
        FillBandColumns();
}

} // namespace tarnwick
