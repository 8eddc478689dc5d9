// Keystroke speed of the main window on the offscreen platform: one IF digit typed, then the
// guard ranges, the band list's columns, the search, the report list's rows and its repaint.
#include "BenchPlans.h"
#include "MainWindow.h"
#include "TEdit.h"
#include "TFiltersPage.h"
#include "TLandscapePage.h"
#include "TReportModel.h"
#include "UiBench.h"
#include "engine/TextConvert.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace tarnwick {
namespace {

// The result page in front while typing.
enum class TShownPage { Report, Landscape, Filters };

// Types the IF's last digit over and over, alternating between two digits so that every
// keystroke changes the text. With the landscape or the Filters page showing, each keystroke
// also starts the page's background computation, which the first repaint does not wait for.
void TypeIFDigit(benchmark::State& state, const TBands* plan, const char* ifText, int maxRX,
                 int maxTX, TShownPage page = TShownPage::Report) {
    EnsureApplication();
    const QTemporaryDir folder;
    TNoDialogs dialogs;
    TDocument document;
    TForm1 form(dialogs, document, folder.path());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    if (page == TShownPage::Landscape)
        form.PageControl1->setCurrentWidget(form.TabSheet3);
    if (page == TShownPage::Filters)
        form.PageControl1->setCurrentWidget(form.TabSheet4);
    document.Change({}, TStepNaming::Action, [&](TWorkingSet& work) {
        if (page == TShownPage::Filters)
            work.SetMixer(SixBySixMixer());
        if (plan)
            work.SetBands(*plan);
        work.SetIF(StrToInt(ifText));
        work.SetMaxOrderRX(maxRX);
        work.SetMaxOrderTX(maxTX);
    });
    form.Edit1->setFocus();
    const int last = static_cast<int>(form.Edit1->text().size()) - 1;

    bool other = false;
    for (auto _ : state) {
        form.Edit1->setSelection(last, 1);
        QTest::keyClick(form.Edit1, other ? Qt::Key_1 : Qt::Key_0);
        QCoreApplication::processEvents();
        other = !other;
    }
    form.Landscape->Cancel();
    form.Filters->Cancel();
    if (!dialogs.Error.isEmpty())
        state.SkipWithError(dialogs.Error.toStdString().c_str());
    state.counters["spurs"] = static_cast<double>(form.Results()->Spurs.size());
    state.counters["rows"] = form.ReportModel->rowCount();
}

void BM_BuiltInPlan_Orders15And7(benchmark::State& state) {
    TypeIFDigit(state, nullptr, "8860", 15, 7);
}
BENCHMARK(BM_BuiltInPlan_Orders15And7)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BuiltInPlan_Orders15And7_LandscapeShowing(benchmark::State& state) {
    TypeIFDigit(state, nullptr, "8860", 15, 7, TShownPage::Landscape);
}
BENCHMARK(BM_BuiltInPlan_Orders15And7_LandscapeShowing)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_BuiltInPlan_Orders15And7_FiltersShowing(benchmark::State& state) {
    TypeIFDigit(state, nullptr, "8860", 15, 7, TShownPage::Filters);
}
BENCHMARK(BM_BuiltInPlan_Orders15And7_FiltersShowing)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HundredBands_Orders50And50(benchmark::State& state) {
    static const TBands plan = HundredBands();
    TypeIFDigit(state, &plan, "10700", 50, 50);
}
BENCHMARK(BM_HundredBands_Orders50And50)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tarnwick
