/*
 * Runs the "Second IF" page: the second stage's lists and roofing graph, and a map that scores
 * pairs of IF1 and IF2. FillSecondIF works out the lists at once from the working set and hands
 * them to the page, then calls FillPairMap if the map is showing; that one packs a sweep into a
 * background job. A click on the map goes the other way: UsePair writes both IFs into the settings
 * boxes, and the ordinary settings pass recalculates. The save handlers read back what the page
 * and the map hold, so they depend on an earlier fill and check for it first.
 */
#include "MainWindow.h"

#include "DecimalSeparator.h"
#include "QualityText.h"
#include "TChainListModel.h"
#include "TEdit.h"
#include "TFiltersPage.h"
#include "TPairMapView.h"
#include "TSecondIFPage.h"
#include "TVirtualListView.h"
#include "render/ChartAnnotation.h"
#include "render/FilterImage.h"
#include "render/LocalName.h"
#include "render/TLandscapePlot.h"
#include "render/TPairMapPlot.h"
#include "scan/LandscapeRange.h"
#include "workset/ResultFiles.h"

#include <QAction>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QThread>

#include <algorithm>

namespace tarnwick {

namespace {

// The map's ranges around a pair unless the user chose others: IF1 -+ 500 kHz and IF2 -+ 50 kHz,
// the ends kept off 0 and IF2 at 1 kHz or above.
constexpr std::int32_t IF1Reach = 500;
constexpr std::int32_t IF2Reach = 50;

// For the pair 10700 / 455 the ends asked for are 10200 to 11200 and 405 to 505, before
// LandscapeRangeEnd settles each one. The sums are made in double, so an IF near the limits of
// int32 cannot overflow.
TPairRanges RangesAround(std::int32_t if1, std::int32_t if2) {
    const auto end = [](double key, bool first) { return LandscapeRangeEnd(key, first); };
    // For an IF2 of 30 the lower end asked for is 30 - 50 = -20; the max lifts the start to 1.
    const std::int32_t firstIF2 = std::max(1, end(static_cast<double>(if2) - IF2Reach, true));
    // The last IF2 is at least one above the first, so the range holds two values or more whatever
    // the rounding gives.
    return {end(static_cast<double>(if1) - IF1Reach, true),
            end(static_cast<double>(if1) + IF1Reach, false), firstIF2,
            std::max(firstIF2 + 1, end(static_cast<double>(if2) + IF2Reach, false))};
}

// Pairs are scored by order, count or poles; under the other weightings the map scores by order.
TWeighting PairWeighting(TWeighting chosen) {
    return chosen == TWeighting::wtCount || chosen == TWeighting::wtPoles ? chosen
                                                                          : TWeighting::wtOrder;
}

// The sweep's scores as the map draws them; the IF2s are the whole kHz of one range.
std::shared_ptr<const TPairMapValues> MapValuesOf(TPairs pairs) {
    auto values = std::make_shared<TPairMapValues>();
    values->FirstIF1 = pairs.FirstIF1;
    // A sweep without IF2s has no front() to read; it becomes a first IF2 of 0 with a count of 0.
    values->FirstIF2 = pairs.IF2s.empty() ? 0 : pairs.IF2s.front();
    values->IF1Count = static_cast<std::int32_t>(pairs.IF1Count());
    values->IF2Count = static_cast<std::int32_t>(pairs.IF2s.size());
    // The two score arrays are moved, not copied, so the counts above are taken while the pairs
    // are still whole.
    values->Quality = std::move(pairs.Quality);
    values->Feasible = std::move(pairs.Feasible);
    return values;
}

// The second stage's share is not passed in but derived: a total of 12 with 5 for the plan at IF1
// shows 7. Both scores must therefore come from the same weighting.
QString PairTipText(std::int32_t if1, std::int32_t if2, double quality, double first, bool feasible,
                    TWeighting weighting) {
    const char separator = DecimalSeparator();
    // The three scores go into one arg() call, which fills %3 to %5 in a single pass, so no
    // inserted text can be mistaken for a place marker.
    QString text = QStringLiteral("IF1 %1 kHz   IF2 %2 kHz\nScore %3 = %4 (plan at IF1) + %5 "
                                  "(second stage)")
                       .arg(if1)
                       .arg(if2)
                       .arg(QualityText(quality, weighting, separator),
                            QualityText(first, weighting, separator),
                            QualityText(quality - first, weighting, separator));
    if (!feasible)
        text += QStringLiteral("\nThe chain does not work here: a band has no positive LO1, or "
                               "LO2 is not above 0");
    return text;
}

} // namespace

// Needs the page from CreateSecondIFControls, and a list view that already has its model: the
// selection model connected here is the one in place at this moment.
void TForm1::CreateSecondIFPage() {
    TabSheet5 = SecondIF;
    PageControl1->addTab(TabSheet5, QStringLiteral("Second IF"));
    SecondIF->OnRejectionTyped = [this](double rejection) {
        RunGuarded(Dialogs, this, [&] {
            TTargets targets = Work.Targets();
            targets.Rejection = rejection;
            TargetsTyped(0, targets);
            // The other page is filled from the working set, not from the typed copy, so it shows
            // what the plan holds after the edit.
            Filters->ShowTargets(Work.Targets());
        });
    };
    SecondIF->OnWantedLevel2Typed = [this](double level) {
        RunGuarded(Dialogs, this, [&] {
            SecondWantedLevelTyped(level);
            ShowFiltersSecondLevel();
        });
    };
    // FillSecondIF leaves the map out while it is hidden, so it has to be filled when it comes
    // into view.
    SecondIF->OnMapShown = [this] { RunGuarded(Dialogs, this, [&] { FillPairMap(); }); };
    SecondIF->OnContextMenu = [this](const QPoint& global) {
        RunGuarded(Dialogs, this, [&] { ShowPopupMenu6(global); });
    };
    SecondIF->Map->OnClick = [this](std::int32_t if1, std::int32_t if2) {
        RunGuarded(Dialogs, this, [&] {
            // One recorded step covers both IFs, although two boxes change.
            RecordStep(QStringLiteral("Pair"), TStepNaming::Action, [&] { UsePair(if1, if2); });
        });
    };
    SecondIF->Map->OnRangeChange = [this] { RunGuarded(Dialogs, this, [&] { FillPairMap(); }); };
    SecondIF->Map->OnContextMenu = [this](const QPoint& global) {
        RunGuarded(Dialogs, this, [&] { ShowPopupMenu7(global); });
    };
    for (TEdit* box : {SecondIF->RejectionEdit, SecondIF->WantedLevel2Edit}) {
        box->LeaveUndoKeysToWindow();
        connect(box, &QLineEdit::editingFinished, this, [this] { ++TypingRun; });
    }
    connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { SecondIF->FollowListBand(ListView1->SelectedRow()); });
    // The map's job serves this page alone. FillPairMap applies the same rule from its side and
    // starts nothing while another tab is in front.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() != TabSheet5)
            SecondIF->Map->Cancel();
    });

    PopupMenu6 = new QMenu(this);
    Saveroofinggraph1 = PopupMenu6->addAction(QStringLiteral("Save roofing graph ..."));
    Savechainlist1 = PopupMenu6->addAction(QStringLiteral("Save chain list ..."));
    PopupMenu7 = new QMenu(this);
    Savepairmapimage1 = PopupMenu7->addAction(QStringLiteral("Save pair map image ..."));
    Savepairmapdata1 = PopupMenu7->addAction(QStringLiteral("Save pair map data ..."));
    const auto imageDialog = [](const char* title) {
        return TFileDialog{TFileDialog::TKind::Save,
                           QString::fromLatin1(title),
                           QStringLiteral("PNG image (*.png);;SVG image (*.svg)"),
                           QStringLiteral("png"),
                           {}};
    };
    const auto tableDialog = [](const char* title) {
        return TFileDialog{TFileDialog::TKind::Save,
                           QString::fromLatin1(title),
                           QStringLiteral("CSV files (*.csv);;All files (*)"),
                           QStringLiteral("csv"),
                           {}};
    };
    SaveDialog8 = imageDialog("Save roofing graph");
    SaveDialog9 = tableDialog("Save chain list");
    SaveDialog10 = imageDialog("Save pair map image");
    SaveDialog11 = tableDialog("Save pair map data");
    connect(Saveroofinggraph1, &QAction::triggered, this, Guard(&TForm1::Saveroofinggraph1Click));
    connect(Savechainlist1, &QAction::triggered, this, Guard(&TForm1::Savechainlist1Click));
    connect(Savepairmapimage1, &QAction::triggered, this, Guard(&TForm1::Savepairmapimage1Click));
    connect(Savepairmapdata1, &QAction::triggered, this, Guard(&TForm1::Savepairmapdata1Click));
}

// Both IFs must reach the plan in one edit. Going from 10700 / 455 to 21400 / 10700 box by box
// would first calculate 21400 / 455, a pair nobody chose.
void TForm1::UsePair(std::int32_t if1, std::int32_t if2) {
    {
        Updating = true;
        // The guard clears the flag at the closing brace, also when an exception passes. The block
        // has to end before Edit1Change is called, because that returns at once while Updating is
        // set.
        const auto done = qScopeGuard([this] { Updating = false; });
        Edit1->setText(QString::number(if1));
        IF2Edit->setText(QString::number(if2));
    }
    Edit1Change();
}

// Without a second stage, or with one that has no wanted level of its own, the first mixer's
// wanted level applies, so it keeps following that one until a second level is set.
double TForm1::SecondWantedLevel() const {
    const auto& stage = Work.SecondStage();
    return stage && stage->WantedLevel ? *stage->WantedLevel : Work.Targets().WantedLevel;
}

// The second stage's lists and graph of the plan of the moment, worked out here: a keystroke's
// worth of entries. The map follows in the background.
void TForm1::FillSecondIF() {
    // Comes before the early return, so that the page also reacts when the second stage has just
    // been switched off.
    SecondIF->ShowStage(Work.SecondStage().has_value());
    // While a settings box is faulty the page keeps the lists it showed last.
    if (!Work.SecondStage() || !SettingsFault.isEmpty())
        return;
    TSecondIFShown shown;
    shown.Bands = Work.Bands();
    shown.IF1KHz = Work.Settings().IFKHz;
    shown.Stage = *Work.SecondStage();
    shown.Targets = Work.Targets();
    // A level table at either mixer is enough.
    shown.WithTable = Work.Mixer().has_value() || shown.Stage.Mixer.Table.has_value();
    try {
        shown.Roofing = std::make_shared<const std::vector<TRoofingEntry>>(Work.Roofing());
        shown.Chain = std::make_shared<const std::vector<TChainEntry>>(Work.Chain());
        shown.Birdies = std::make_shared<const std::vector<TBirdie>>(Work.Birdies());
    } catch (const TError& error) {
        // All three results go together, so a failure in the last one does not leave the first two
        // on show beside the error text. A null Roofing is also what the menu and the save
        // handlers take as "nothing to save".
        shown.Roofing.reset();
        shown.Chain.reset();
        shown.Birdies.reset();
        shown.Failure = QString::fromUtf8(error.what());
    }
    SecondIF->Show(std::move(shown));
    // Reached after a failure too: the map covers other pairs than the one that failed.
    if (SecondIF->MapShowing())
        FillPairMap();
}

// The map of the ranges shown for the settings of the moment, in the background; the current
// pair's mark moves at once.
void TForm1::FillPairMap() {
    TPairMapView* map = SecondIF->Map;
    const auto& stage = Work.SecondStage();
    // Callers need not check anything: the map's own events can arrive with no second stage, a
    // faulty box or another tab in front, and then nothing starts.
    if (!stage || !SettingsFault.isEmpty() || !SecondIF->MapShowing() ||
        PageControl1->currentWidget() != TabSheet5)
        return;
    const std::int32_t if1 = Work.Settings().IFKHz;
    map->SetMark(std::pair{if1, stage->IF2});
    // Ranges the user chose stay put; otherwise they move along with the current pair.
    if (!map->RangesChosen())
        map->SetRanges(RangesAround(if1, stage->IF2));
    const auto ranges = map->Ranges();
    if (!ranges)
        return;
    // The same weighting goes to the pairs, the plan's sweep, the tip and the title; the tip
    // subtracts one score from the other, so they must not differ.
    const TWeighting weighting = PairWeighting(Document.Weighting());
    TPairGrid grid{ranges->FirstIF1, ranges->LastIF1, {}};
    // Both ends are included: 405 to 505 gives 101 values.
    for (std::int32_t if2 = ranges->FirstIF2; if2 <= ranges->LastIF2; ++if2)
        grid.IF2s.push_back(if2);
    // Both jobs are made from the working set here, before the background work begins. The lambda
    // below captures just these two pointers, so it reads neither Work nor Document while the user
    // goes on editing.
    auto pairs =
        std::make_shared<const TPairsJob>(Work.Pairs(std::move(grid), weighting, Document.View()));
    auto plan = std::make_shared<const TSweepJob>(
        Work.Sweep({ranges->FirstIF1, ranges->LastIF1}, weighting, Document.View()));
    auto job = [pairs, plan](TJobControl& control) {
        TLandscapeRun run;
        // The max keeps the number of jobs at 1 or more.
        run.Jobs = std::max(1, QThread::idealThreadCount());
        // The run keeps a pointer to the control's flag and the progress lambda a reference to the
        // control, so the control has to outlive both passes.
        run.Cancel = &control.Cancelled;
        run.Progress = [&control](std::int64_t done, std::int64_t total) {
            control.Total = total;
            control.Done = done;
        };
        pairs->CheckGrid();
        TPairMapResult result;
        std::optional<TPairs> scored = pairs->Run(run);
        // A run that ends without scores returns the empty result, with neither pairs nor values
        // set.
        if (!scored)
            return result;
        // The order matters: this copy keeps the pairs whole for the data file, and the next line
        // then moves the arrays out of the original.
        result.Pairs = std::make_shared<const TPairs>(*scored);
        result.Values = MapValuesOf(std::move(*scored));
        // The second pass reports no progress, so the counts stay where the pairs left them; it
        // can still be cancelled.
        run.Progress = {};
        // The plan's share depends on IF1 alone, so one sweep over the IF1 range serves every IF2.
        // If it gives nothing, the pairs' scores are still returned.
        if (std::optional<TLandscape> first = plan->Landscape(run))
            result.FirstTerm = std::move(first->Quality);
        return result;
    };
    // The weighting is captured by value, so the tips keep matching the scores drawn after the
    // user picks another one.
    auto tip = [weighting](std::int32_t at1, std::int32_t at2, double quality, double first,
                           bool feasible) {
        return PairTipText(at1, at2, quality, first, feasible, weighting);
    };
    TPlotTitle title = PairMapTitle(*ranges, weighting);
    map->Compute(std::move(job), std::move(tip), LandscapeValueLabel(weighting), std::move(title));
}

TPlotTitle TForm1::PairMapTitle(const TPairRanges& ranges, TWeighting weighting) const {
    const TWorkSettings& settings = Work.Settings();
    TPlotTitle title{{QFileInfo(MapFileName()).fileName(), QString::number(settings.IFKHz),
                      settings.MaxOrderRX, settings.MaxOrderTX, QString::number(settings.Gap),
                      settings.GapMode},
                     Document.View()};
    title.Header.IFRange = std::pair{ranges.FirstIF1, ranges.LastIF1};
    title.Header.Weighting = weighting;
    // The count includes both ends, 505 - 405 + 1 = 101, and is widened to 64 bits before the
    // subtraction. A stage without its own order shows the first mixer's.
    if (const auto& stage = Work.SecondStage())
        title.Header.SecondIFs = TSecondIFSpan{ranges.FirstIF2, ranges.LastIF2,
                                               std::int64_t{ranges.LastIF2} - ranges.FirstIF2 + 1,
                                               stage->MaxOrderRX.value_or(settings.MaxOrderRX)};
    return title;
}

// The IF, bands, targets and second stage come from what the page was last given, so the title
// names the pair that its graph and list were made for.
TPlotTitle TForm1::SecondIFTitle() const {
    const TSecondIFShown& shown = SecondIF->Shown();
    const TWorkSettings& settings = Work.Settings();
    TPlotTitle title{{QFileInfo(MapFileName()).fileName(), QString::number(shown.IF1KHz),
                      settings.MaxOrderRX, settings.MaxOrderTX, QString::number(settings.Gap),
                      settings.GapMode},
                     Document.View()};
    // A negative index means that no band is chosen; the header then goes without a name.
    if (SecondIF->Band() >= 0)
        title.Header.Band =
            QString::fromStdString(shown.Bands.at(static_cast<std::size_t>(SecondIF->Band())).Name);
    title.Header.Targets = shown.Targets;
    // A single IF2 is written as a span that starts and ends on it, with a count of 1.
    title.Header.SecondIFs = TSecondIFSpan{shown.Stage.IF2, shown.Stage.IF2, 1,
                                           shown.Stage.MaxOrderRX.value_or(settings.MaxOrderRX)};
    return title;
}

void TForm1::ShowPopupMenu6(const QPoint& global) {
    // The graph needs only results, but the chain list is written for one band, so it also needs a
    // band chosen.
    const bool drawn = SecondIF->Shown().Roofing != nullptr;
    Saveroofinggraph1->setEnabled(drawn);
    Savechainlist1->setEnabled(drawn && SecondIF->Band() >= 0);
    PopupMenu6->popup(global);
}

void TForm1::ShowPopupMenu7(const QPoint& global) {
    const bool current = SecondIF->Map->ValuesCurrent();
    Savepairmapimage1->setEnabled(current);
    Savepairmapdata1->setEnabled(current);
    PopupMenu7->popup(global);
}

void TForm1::Saveroofinggraph1Click() {
    // The results are checked first, so the dialog opens only when there is something to save; a
    // cancelled dialog ends here as well.
    if (!SecondIF->Shown().Roofing || !Dialogs.Execute(this, SaveDialog8))
        return;
    SaveFilterImage(SaveDialog8.FileName, SecondIF->GraphImage(SecondIFTitle()));
}

// The rows of the band shown, in the order shown, under the graph's header line.
void TForm1::Savechainlist1Click() {
    if (!SecondIF->Shown().Roofing || SecondIF->Band() < 0 || !Dialogs.Execute(this, SaveDialog9))
        return;
    const TPlotTitle title = SecondIFTitle();
    std::vector<TChainTableRow> rows;
    // Each alternative of a row must be a pointer from which a TChainTableRow can be built; a new
    // kind of row without such a constructor does not compile here.
    for (const TChainRow& row : SecondIF->Rows->Rows())
        std::visit([&](const auto* shown) { rows.emplace_back(shown); }, row);
    SaveChainTableFile(LocalName(SaveDialog9.FileName), rows, SecondIF->Shown().Bands,
                       ChartHeaderText(title.Header, title.View).toStdString());
}

// The map as the page shows it, at the images' size.
void TForm1::Savepairmapimage1Click() {
    TPairMapView* map = SecondIF->Map;
    if (!map->ValuesCurrent() || !Dialogs.Execute(this, SaveDialog10))
        return;
    const auto& values = map->Plot->Values();
    TPairMapImage image;
    image.Values = values;
    image.Mark = map->Plot->Mark();
    // The limits are taken from the values drawn and not from map->Ranges(), so the image's axes
    // fit the scores in it.
    image.FirstIF1 = values->FirstIF1;
    image.LastIF1 = values->LastIF1();
    image.FirstIF2 = values->FirstIF2;
    image.LastIF2 = values->LastIF2();
    image.ScoreLabel = map->Plot->Scale->axis()->label();
    image.Title = map->Title();
    SavePairMapImage(SaveDialog10.FileName, image);
}

// The pairs drawn, as the pairs command writes them.
void TForm1::Savepairmapdata1Click() {
    TPairMapView* map = SecondIF->Map;
    // Current values are not enough here: the file is written from the pairs themselves, which the
    // map holds separately.
    if (!map->ValuesCurrent() || !map->Pairs() || !Dialogs.Execute(this, SaveDialog11))
        return;
    SavePairsDataFile(LocalName(SaveDialog11.FileName), *map->Pairs());
}

} // namespace tarnwick
