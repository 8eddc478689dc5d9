#include "Unit1.h"

#include "DecimalSeparator.h"
#include "SpurLevel.h"
#include "SpurReport.h"
#include "TBandListModel.h"
#include "TEdit.h"
#include "TReportModel.h"
#include "TUpDown.h"
#include "TVirtualListView.h"
#include "TextConvert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace tarnwick {

namespace {

QString Number(std::int64_t value) {
    return QString::number(value);
}

} // namespace

TSpurView TForm1::View() const {
    if (RadioButton2->isChecked())
        return TSpurView::svRX;
    if (RadioButton3->isChecked())
        return TSpurView::svTX;
    return TSpurView::svBoth;
}

TScanSeed TForm1::ScanSeed() const {
    return {StrToInt(Text(Edit1)), UpDown1->Position(), UpDown2->Position(), View()};
}

const TBands& TForm1::ScanPlan() const {
    return Bands;
}

const std::optional<TMixer>& TForm1::ScanMixer() const {
    return Mixer;
}

void TForm1::UseIF(std::int32_t ifKHz) {
    // The window recalculates only when the text really changes.
    Edit1->setText(QString::number(ifKHz));
}

void TForm1::Edit1Change() {
    if (Updating)
        return;
    // Text that is no integer is marked where it was typed; nothing runs until it is mended.
    if (!CheckSettingsBoxes())
        return;
    const std::int32_t ifKHz = StrToInt(Text(Edit1));
    const std::int32_t gap = StrToInt(Text(Edit3));
    UpdateBandLimits(Bands, ifKHz, gap, ComboBox1->currentIndex());
    FillBandColumns(ifKHz);
    AutoRecalc();
}

void TForm1::FillBandColumns(std::int32_t ifKHz) {
    // The rows' texts are made when drawn, so only the rows on screen are repainted.
    BandListModel->FillColumns(ifKHz);
}

void TForm1::AutoRecalc() {
    // While a settings box holds no integer the last results stay, marked as out of date.
    if (RecalcCheckBox->isChecked() && SettingsFault.isEmpty())
        Button1Click();
}

void TForm1::Button1Click() {
    Spurs.clear();
    const double ifMHz = StrToFloat(Text(Edit1), DecimalSeparator()) / 1000;
    const std::int32_t maxOrderRX = UpDown1->Position();
    const std::int32_t maxOrderTX = UpDown2->Position();
    SearchSpurs(Bands, Spurs, ifMHz, maxOrderRX, maxOrderTX, View());
    // Entries below the table's limit are left out of the report and the chart alike.
    if (Mixer)
        DropBelowLimit(Spurs, *Mixer);
    if (PageControl1->currentWidget() == TabSheet1)
        FillSpurReport(ifMHz);
    else if (PageControl1->currentWidget() == TabSheet2)
        FillBandChart();
    else
        FillLandscape();
}

void TForm1::FillSpurReport(double ifMHz) {
    const bool hadLevel = ReportModel->HasLevel();
    ReportModel->SetRows(BuildReport(Spurs, Bands, ifMHz, AllSpurCheckBox->isChecked(),
                                     ReportSort(), MixerInUse(), DecimalSeparator()),
                         Mixer.has_value());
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

void TForm1::ListView1Click() {
    const int rows = std::min(ListView1->rowCount(), static_cast<int>(Bands.size()));
    for (int i = 0; i < rows; ++i)
        Bands[static_cast<std::size_t>(i)].Selected = ListView1->Checked(i);
    AutoRecalc();
}

void TForm1::RefreshBandList() {
    BandListModel->Rebuild();
    Edit1Change();
}

} // namespace tarnwick
