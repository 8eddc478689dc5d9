// Keystroke speed of the "Second IF" page on the offscreen platform: one IF2 digit typed, then
// the settings pass, the roofing and chain entries and birdies, the graph and the list and their
// repaint; with the map showing, its background computation starts too, which the repaint does
// not wait for.
#include "BenchPlans.h"
#include "MainWindow.h"
#include "TEdit.h"
#include "TPairMapView.h"
#include "TSecondIFPage.h"
#include "UiBench.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace tarnwick {
namespace {

// mapDrawn: each keystroke is timed until the map of its settings is drawn.
void TypeIF2Digit(benchmark::State& state, bool mapShowing, bool mapDrawn = false) {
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
    form.PageControl1->setCurrentWidget(form.TabSheet5);
    document.Change({}, TStepNaming::Action, [&](TWorkingSet& work) {
        work.SetMixer(SixBySixMixer());
        work.SetSecondStage(TSecondStage{}); // IF2 455 kHz
    });
    if (mapShowing)
        form.SecondIF->Views->setCurrentWidget(form.SecondIF->Map);
    form.IF2Edit->setFocus();
    const int last = static_cast<int>(form.IF2Edit->text().size()) - 1;

    bool other = false;
    for (auto _ : state) {
        form.IF2Edit->setSelection(last, 1);
        QTest::keyClick(form.IF2Edit, other ? Qt::Key_5 : Qt::Key_6);
        QCoreApplication::processEvents();
        if (mapDrawn && !QTest::qWaitFor([&] { return !form.SecondIF->Map->Busy(); }, 60000))
            state.SkipWithError("the map was not drawn");
        other = !other;
    }
    form.SecondIF->Map->Cancel();
    if (!dialogs.Error.isEmpty())
        state.SkipWithError(dialogs.Error.toStdString().c_str());
}

void BM_BuiltInPlan_IF2Digit_SecondIFShowing(benchmark::State& state) {
    TypeIF2Digit(state, false);
}
BENCHMARK(BM_BuiltInPlan_IF2Digit_SecondIFShowing)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BuiltInPlan_IF2Digit_PairMapShowing(benchmark::State& state) {
    TypeIF2Digit(state, true);
}
BENCHMARK(BM_BuiltInPlan_IF2Digit_PairMapShowing)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 1,001 x 101 pairs around IF1 8867 kHz and IF2 455 kHz, worked out and drawn.
void BM_BuiltInPlan_IF2Digit_PairMapDrawn(benchmark::State& state) {
    TypeIF2Digit(state, true, true);
}
BENCHMARK(BM_BuiltInPlan_IF2Digit_PairMapDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tarnwick
