// A plan of 100,000 bands in the main window on the offscreen platform: loading its map file
// (reading, applying, the band list, the first recalculation and the repaint), one IF digit
// typed with the plan on screen, on either result page, and a band ticked with Space (the
// undo step it records included).
#include "BenchPlans.h"
#include "MainWindow.h"
#include "TEdit.h"
#include "TVirtualListView.h"
#include "UiBench.h"
#include "storage/BandMapFile.h"

#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace tarnwick {
namespace {

// The window with the huge plan's map file beside it, at IF 8867 kHz, orders 15 and 7, gap 3 %.
class THugePlanWindow {
  public:
    THugePlanWindow() : Form(Dialogs, Document, Folder.path()) {
        MapPath = Folder.filePath(QStringLiteral("huge.ifm"));
        WriteBandsMap(QFile::encodeName(MapPath).toStdString(), {{}, HundredThousandBands()});
        Form.show();
        Shown = QTest::qWaitForWindowExposed(&Form);
    }

    // Ends the benchmark with the window's failure, if any; true when it may go on.
    bool Check(benchmark::State& state) const {
        if (!Shown)
            state.SkipWithError("the window was not shown");
        else if (!Dialogs.Error.isEmpty())
            state.SkipWithError(Dialogs.Error.toStdString().c_str());
        return Shown && Dialogs.Error.isEmpty();
    }

    QTemporaryDir Folder;
    TNoDialogs Dialogs;
    TDocument Document;
    TForm1 Form;
    QString MapPath;
    bool Shown = false;
};

void BM_HundredThousandBands_Load(benchmark::State& state) {
    EnsureApplication();
    THugePlanWindow window;
    if (!window.Check(state))
        return;
    for (auto _ : state) {
        window.Form.LoadBandsMap(window.MapPath);
        QCoreApplication::processEvents();
    }
    window.Check(state);
    state.counters["bands"] = static_cast<double>(window.Form.WorkingSet().Bands().size());
}
BENCHMARK(BM_HundredThousandBands_Load)->Unit(benchmark::kMillisecond)->UseRealTime();

// Types the IF's last digit over and over, between 8867 and 8866, on the given page.
void TypeIFDigitOnPage(benchmark::State& state, int page) {
    EnsureApplication();
    THugePlanWindow window;
    TForm1& form = window.Form;
    form.PageControl1->setCurrentIndex(page);
    form.LoadBandsMap(window.MapPath);
    QCoreApplication::processEvents();
    if (!window.Check(state))
        return;
    form.Edit1->setFocus();
    bool other = false;
    for (auto _ : state) {
        form.Edit1->setSelection(3, 1);
        QTest::keyClick(form.Edit1, other ? Qt::Key_7 : Qt::Key_6);
        QCoreApplication::processEvents();
        other = !other;
    }
    window.Check(state);
    state.counters["spurs"] = static_cast<double>(form.Results()->Spurs.size());
}

void BM_HundredThousandBands_SettingChange_Report(benchmark::State& state) {
    TypeIFDigitOnPage(state, 0);
}
BENCHMARK(BM_HundredThousandBands_SettingChange_Report)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_HundredThousandBands_SettingChange_Chart(benchmark::State& state) {
    TypeIFDigitOnPage(state, 1);
}
BENCHMARK(BM_HundredThousandBands_SettingChange_Chart)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_HundredThousandBands_Tick(benchmark::State& state) {
    EnsureApplication();
    THugePlanWindow window;
    TForm1& form = window.Form;
    form.LoadBandsMap(window.MapPath);
    QCoreApplication::processEvents();
    if (!window.Check(state))
        return;
    form.ListView1->setFocus();
    form.ListView1->selectRow(50'000);
    for (auto _ : state) {
        QTest::keyClick(form.ListView1, Qt::Key_Space);
        QCoreApplication::processEvents();
    }
    window.Check(state);
    state.counters["spurs"] = static_cast<double>(form.Results()->Spurs.size());
}
BENCHMARK(BM_HundredThousandBands_Tick)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tarnwick
