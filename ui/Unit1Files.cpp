#include "Unit1.h"

#include "BandMapFile.h"
#include "BuiltInPlan.h"
#include "LocalName.h"
#include "SpurListFile.h"
#include "TDialogs.h"
#include "TEdit.h"
#include "TReportModel.h"
#include "TUpDown.h"
#include "TextConvert.h"

#include <QComboBox>
#include <QFileInfo>
#include <QScopeGuard>

namespace tarnwick {

void TForm1::ApplySettings(const TMapSettings& settings) {
    Edit1->setText(QString::fromStdString(settings.IFFreq));
    UpDown1->SetPosition(settings.MaxOrderRX);
    UpDown2->SetPosition(settings.MaxOrderTX);
    // An index the box does not have leaves it without a selection.
    ComboBox1->setCurrentIndex(settings.GapMode);
    Edit3->setText(QString::fromStdString(settings.Gap));
}

void TForm1::LoadBandsMap(const QString& fileName) {
    // The whole file is read before anything is applied, so a bad file leaves the plan and
    // the settings as they were and the band list still matching the plan.
    TBandMap map = ReadBandsMap(LocalName(fileName));
    {
        Updating = true;
        const auto done = qScopeGuard([this] { Updating = false; });
        ApplySettings(map.Settings);
        Bands = std::move(map.Bands);
        SetMixer(std::move(map.Mixer));
        MapFileName = fileName;
    }
    RefreshBandList();
    // The pass marked a setting of the map that is no integer; the load says so as well.
    if (!SettingsFault.isEmpty())
        throw TError(SettingsFault.toStdString());
}

void TForm1::SaveBandsMap(const QString& fileName) {
    TBandMap map;
    map.Settings.IFFreq = Edit1->text().toStdString();
    map.Settings.MaxOrderRX = UpDown1->Position();
    map.Settings.MaxOrderTX = UpDown2->Position();
    map.Settings.GapMode = ComboBox1->currentIndex();
    map.Settings.Gap = Edit3->text().toStdString();
    map.Bands = Bands;
    map.Mixer = Mixer;
    WriteBandsMap(LocalName(fileName), map);
    MapFileName = fileName;
}

void TForm1::LoadDefault1Click() {
    if (QFileInfo::exists(DefaultMap)) {
        LoadBandsMap(DefaultMap);
        return;
    }
    UseBuiltInPlan();
    SaveBandsMap(DefaultMap);
}

// A default map that is there but cannot be read is reported once and left as it is; the
// window then starts with the built-in plan rather than an empty one.
void TForm1::LoadDefaultAtStart() {
    if (!QFileInfo::exists(DefaultMap)) {
        LoadDefault1Click();
        return;
    }
    try {
        LoadBandsMap(DefaultMap);
    } catch (...) {
        UseBuiltInPlan();
        throw;
    }
}

void TForm1::UseBuiltInPlan() {
    Bands = BuiltInPlan();
    {
        Updating = true;
        const auto done = qScopeGuard([this] { Updating = false; });
        // The built-in plan comes with the default settings, except the TX order kept as is.
        const TMapSettings defaults;
        UpDown1->SetPosition(defaults.MaxOrderRX);
        Edit1->setText(QString::fromStdString(defaults.IFFreq));
        ComboBox1->setCurrentIndex(defaults.GapMode);
        Edit3->setText(QString::fromStdString(defaults.Gap));
        SetMixer(std::nullopt); // the built-in plan has no mixer table
        MapFileName.clear();
    }
    RefreshBandList();
}

void TForm1::Load1Click() {
    if (!Dialogs.Execute(this, OpenDialog1))
        return;
    LoadBandsMap(OpenDialog1.FileName);
    SaveDialog1.FileName = OpenDialog1.FileName;
}

void TForm1::Save1Click() {
    if (!Dialogs.Execute(this, SaveDialog1))
        return;
    SaveBandsMap(SaveDialog1.FileName);
    OpenDialog1.FileName = SaveDialog1.FileName;
}

void TForm1::Savespurs1Click() {
    if (!Dialogs.Execute(this, SaveDialog2))
        return;
    SaveSpurList(LocalName(SaveDialog2.FileName), ReportModel->Rows());
}

} // namespace tarnwick
