#include "MainWindow.h"
#include "engine/Error.h"

#include "TDialogs.h"
#include "TEdit.h"
#include "TReportModel.h"
#include "engine/TextConvert.h"
#include "render/LocalName.h"
#include "workset/PlanFiles.h"
#include "workset/ResultFiles.h"

#include <QComboBox>
#include <QFileInfo>
#include <QScopeGuard>

namespace tarnwick {

void TForm1::LoadBandsMap(const QString& fileName) {
    // The whole file is read before anything is applied, so a bad file leaves the plan and
    // the settings as they were and the band list still matching the plan.
    TBandMap map = OpenMapFile(LocalName(fileName));
    // The boxes show the map's IF and gap as it holds them, a text that is no number included.
    const TMapSettings shown = map.Settings;
    std::exception_ptr fault;
    try {
        // The load shows the map's own texts first, then rebuilds the list itself.
        Send([&](TWorkingSet& work) { work.Load(std::move(map), fileName.toStdString()); }, dcPlan);
    } catch (const TError&) {
        fault = std::current_exception();
    }
    ForgetUnshownSecondValues();
    {
        Updating = true;
        const auto done = qScopeGuard([this] { Updating = false; });
        ShowSettings();
        Edit1->setText(QString::fromStdString(shown.IFFreq));
        Edit3->setText(QString::fromStdString(shown.Gap));
    }
    ShowMixerChoices();
    RefreshBandList();
    // The map's setting that is no integer is marked in its box; the load says so as well.
    if (fault)
        std::rethrow_exception(fault);
}

void TForm1::SaveBandsMap(const QString& fileName) {
    SaveMapFile(LocalName(fileName), Work.Map());
    Send([&](TWorkingSet& work) { work.SetMapFileName(fileName.toStdString()); });
}

QString TForm1::MapFileName() const {
    return QString::fromStdString(Work.MapFileName());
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
    Send([](TWorkingSet& work) { work.UseBuiltInPlan(); }, dcPlan);
    ForgetUnshownSecondValues();
    {
        Updating = true;
        const auto done = qScopeGuard([this] { Updating = false; });
        ShowSettings();
    }
    ShowMixerChoices();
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
    SaveSpurListFile(LocalName(SaveDialog2.FileName), ReportModel->Rows());
}

} // namespace tarnwick
