// The "IF Landscape" page of the main window: live background values, click, tip and menu.
#include "LandscapeProgressText.h"
#include "MainWindowFixture.h"
#include "PublishedTable.h"
#include "ScanIFWindow.h"
#include "TLandscapePage.h"
#include "TVeil.h"
#include "WrappedTipLine.h"
#include "engine/NumberFormat.h"
#include "engine/QualityScore.h"
#include "render/ChartAnnotation.h"
#include "render/TLandscapePlot.h"
#include "scan/Landscape.h"
#include "scan/ScanSettings.h"

#include <QAction>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolTip>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace tarnwick::testing {
namespace {

// The tests share one order of work. ShowPage opens the tab and waits for the first values, Zoom
// narrows the range when a test needs exact pixels, and PointOf then turns an IF into a mouse
// position. SweepScore computes the expected score apart from the page.
class LandscapePageTest : public MainWindowTest {
  protected:
    TLandscapePage* Page() const { return Form->Landscape; }
    TLandscapePlot* Plot() const { return Form->Landscape->Plot; }

    void ShowPage() {
        Form->PageControl1->setCurrentWidget(Form->TabSheet3);
        WaitForValues();
    }

    // Waits for both conditions because each alone can mislead: a page that is not busy may have
    // drawn nothing yet, and values may still be those of the previous computation while a new one
    // runs.
    void WaitForValues() {
        // Generous: the machines that run the tests may be busy.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Page()->Busy() && Plot()->Values(); }, 40000));
        // Lays the plot out at once, so that PointOf and the axis label checks work on the plot as
        // it stands with these values.
        Plot()->replot();
    }

    // Shows a few IFs only, each many pixels wide, so that a point names its IF exactly.
    void Zoom(std::int32_t firstIF, std::int32_t lastIF) {
        Document.SetLandscapeRange(std::pair{firstIF, lastIF});
        // Starts the computation before the wait. With nothing running and old values still drawn,
        // WaitForValues would return at once and the test would go on with the old range.
        Form->FillLandscape();
        WaitForValues();
    }

    // Rounds to a whole pixel, so an IF has to be wider than a pixel for the position to name it.
    // On an axis 600 pixels wide, 1001 IFs get about 0.6 pixels each, while the 21 IFs of
    // 8990..9010 get nearly 30. The height is the middle of the axis area, well away from its
    // edges.
    QPoint PointOf(std::int32_t ifKHz) const {
        return {static_cast<int>(std::lround(Plot()->xAxis->coordToPixel(ifKHz))),
                Plot()->axisRect()->rect().center().y()};
    }

    // Whether the menu offers the saves, as the right-click shows it.
    bool SavesOffered() const {
        // The entries are read after the right-click handler has run, as a user would find them.
        // The menu is hidden again because an open popup would take the mouse events that a test
        // sends next.
        Page()->OnContextMenu(Plot()->mapToGlobal(Plot()->rect().center()));
        Form->PopupMenu4->hide();
        return Form->Savelandscapeimage1->isEnabled() && Form->Savelandscapedata1->isEnabled();
    }

    // The score of that IF alone for the window's plan and settings, as the sweep gives it.
    double SweepScore(std::int32_t ifKHz, bool checkRX = true, bool checkTX = true) const {
        // A copy, because UpdateBandLimits changes the bands it is given. Narrowing the plan
        // itself for one IF would spoil the score of the next.
        TBands limited = Plan();
        UpdateBandLimits(limited, ifKHz, 0, -1); // the bands that work at that IF, guards kept
        // Dividing by 1000.0 turns kHz into MHz in floating point: 8867 gives 8.867, where an
        // integer division would give 8. The 15 and 7 are the RX and TX orders that the saved
        // image's header also names.
        return EvaluateIF(limited, 15, ifKHz / 1000.0, 7, checkRX, checkTX, true);
    }
};

TEST_F(LandscapePageTest, ThirdPageComputesTheScanWindowsDefaultRangeAroundTheIF) {
    EXPECT_EQ(Form->PageControl1->tabText(2), "IF Landscape");
    ShowPage();
    EXPECT_EQ(Page()->FromEdit->text(), "8367");
    EXPECT_EQ(Page()->ToEdit->text(), "9367");
    const auto& values = *Plot()->Values();
    ASSERT_EQ(values.FirstIF, 8367);
    // The default range is the IF of 8867 kHz less and plus 500, with both ends included: 9367 -
    // 8367 + 1 = 1001 values, one for each kHz.
    ASSERT_EQ(values.Quality.size(), 1001u);
    // Checks both ends, the IF itself and one more. The index is the distance from FirstIF, so
    // 9000 is at 633. The scores are compared exactly, so the page has to do the same arithmetic
    // as SweepScore, not merely come close.
    for (std::int32_t at : {8367, 8867, 9000, 9367})
        EXPECT_EQ(values.Quality[static_cast<std::size_t>(at - 8367)], SweepScore(at)) << at;
    EXPECT_EQ(Plot()->Marks().CurrentIF, 8867);
}

// IF - 500 would start the range at 0, which no range may: it starts at 1 kHz instead.
TEST_F(LandscapePageTest, AnIFOf500KHzComputesFromOneKHz) {
    TypeInto(Form->Edit1, "500");
    ShowPage();
    EXPECT_EQ(Page()->FromEdit->text(), "1");
    // Only the lower end is moved. The upper one is still 500 + 500 = 1000, so this range holds
    // 1000 IFs and not 1001.
    EXPECT_EQ(Page()->ToEdit->text(), "1000");
    EXPECT_EQ(Plot()->Values()->FirstIF, 1);
}

TEST_F(LandscapePageTest, NeitherTheReportNorTheChartIsRefilledWhileTheLandscapeShows) {
    // Taken before the page changes, as the state that typing a new IF must leave alone until the
    // report is shown again.
    const auto report = ReportRows();
    ShowPage();
    TypeInto(Form->Edit1, "9000");
    WaitForValues();
    EXPECT_EQ(ReportRows(), report);
    EXPECT_EQ(Form->ListView3->rowCount(), 0);
    // Back on the report page the report follows the IF typed meanwhile.
    Form->PageControl1->setCurrentWidget(Form->TabSheet1);
    EXPECT_NE(ReportRows(), report);
}

TEST_F(LandscapePageTest, AClickPutsItsIFIntoTheIFBoxWhichRecalculatesAsTyping) {
    ShowPage();
    // Without this a pixel could stand for more than one IF, and the click might put a neighbour
    // of 9000 into the box.
    Zoom(8990, 9010);
    QTest::mouseClick(Plot(), Qt::LeftButton, {}, PointOf(9000));
    EXPECT_EQ(Form->Edit1->text(), "9000");
    // Band "20" (14000..14350 kHz, "RF - LO") shows its LO range for the new IF.
    EXPECT_EQ(BandRow(4)[0], "20");
    // For "RF - LO" the LO is RF less IF: 14000 - 9000 = 5000. With the former IF of 8867 the cell
    // would show 5133, so this value proves that the click recalculated the bands.
    EXPECT_EQ(BandRow(4)[4], "5000");
    EXPECT_EQ(Plot()->Marks().CurrentIF, 9000);
}

// Press and release here are 120 pixels apart, and this must not count as a click: a click would
// write an IF into the box.
TEST_F(LandscapePageTest, ADragMovesTheRangeAndLeavesTheIFAlone) {
    ShowPage();
    const QPoint from = PointOf(8867);
    QTest::mousePress(Plot(), Qt::LeftButton, {}, from);
    QTest::mouseMove(Plot(), from - QPoint(60, 0));
    QTest::mouseMove(Plot(), from - QPoint(120, 0));
    QTest::mouseRelease(Plot(), Qt::LeftButton, {}, from - QPoint(120, 0));
    EXPECT_EQ(Form->Edit1->text(), "8867");
    // The From box may follow the drag with a delay, so the test waits for its text to change
    // before it reads the new range.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Page()->FromEdit->text() != "8367"; }));
    // Dragging to the left pulls higher IFs into view, so the range must start above 8367.
    EXPECT_GT(Page()->FromEdit->text().toInt(), 8367);
    WaitForValues();
    EXPECT_EQ(Plot()->Values()->FirstIF, Page()->FromEdit->text().toInt());
}

// A computation that waits for the test's word, giving values that name themselves by FirstIF.
struct THeldJob {
    // A promise hands out its future once, so Job may be called once for each THeldJob. If a test
    // ends early, destroying the promise also ends the wait, and the computation does not hang.
    std::promise<void> Release;
    TLandscapeJob Job(std::int32_t name) {
        // The shared future can be copied together with the lambda, which a plain future cannot.
        // The job ignores its TJobControl, so cancelling does not end it early: it finishes when
        // Release is set and delivers its result even if nobody wants it any more.
        return [name, released = Release.get_future().share()](TJobControl&) {
            released.wait();
            TLandscape values;
            values.FirstIF = name;
            // Quality and Feasible have one entry for each IF, so both get the same length.
            values.Quality = {1, 2};
            values.Feasible = {1, 1};
            return values;
        };
    }
};

TEST_F(LandscapePageTest, AnOlderComputationFinishingAfterANewerOneWasAskedForIsNeverDrawn) {
    ShowPage();
    const auto before = Plot()->Values();
    THeldJob older, newer;
    Page()->Compute(older.Job(111), {});
    // Asked for while the older job is still held, so the older one is out of date before it can
    // finish.
    Page()->Compute(newer.Job(222), {});
    older.Release.set_value();
    // A fixed wait, because the expected outcome is that nothing changes and there is no condition
    // to wait for.
    QTest::qWait(200); // the older one has finished and been told about
    EXPECT_EQ(Plot()->Values(), before);
    // The end of the older job must not be taken for the end of the newer one, which is still
    // held.
    EXPECT_TRUE(Page()->Busy());
    newer.Release.set_value();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Page()->Busy(); }));
    EXPECT_EQ(Plot()->Values()->FirstIF, 222);
}

// The range is the document's: typed on the page it is the document's, set elsewhere the page
// shows and computes it.
TEST_F(LandscapePageTest, TheRangeIsTheDocuments) {
    ShowPage();
    WaitForValues();
    EXPECT_EQ(Document.LandscapeRange(), (std::pair{8367, 9367}));
    TypeInto(Page()->ToEdit, "9000");
    EXPECT_EQ(Document.LandscapeRange(), (std::pair{8367, 9000}));
    // The other direction: the boxes must follow at once, and the page computes the new range
    // without a call of FillLandscape.
    Document.SetLandscapeRange(std::pair{8800, 8900});
    EXPECT_EQ(Page()->FromEdit->text(), "8800");
    EXPECT_EQ(Page()->ToEdit->text(), "8900");
    WaitForValues();
    EXPECT_EQ(Plot()->Values()->FirstIF, 8800);
}

TEST_F(LandscapePageTest, ASettingChangedWhileAComputationRunsLeavesOnlyItsOwnValues) {
    ShowPage();
    // 399,001 IFs, enough for the computation to be still running when the view changes. The check
    // for Busy below makes sure of that.
    Document.SetLandscapeRange(std::pair{1000, 400'000});
    Form->FillLandscape();
    ASSERT_TRUE(Page()->Busy());
    QTest::mouseClick(Form->RadioButton2, Qt::LeftButton); // view RX
    WaitForValues();
    const auto& values = *Plot()->Values();
    ASSERT_EQ(values.FirstIF, 1000);
    // The expected scores leave TX out. An entry left over from the computation for RX and TX
    // would show up as a different score, and the samples reach the last IF but one to catch a
    // mixture late in the range.
    for (std::int32_t at : {1000, 8867, 399'999})
        EXPECT_EQ(values.Quality[static_cast<std::size_t>(at - 1000)], SweepScore(at, true, false))
            << at;
}

TEST_F(LandscapePageTest, TheTipGivesTheIFItsScoreAndWhatTheScoreIsMadeOf) {
    ShowPage();
    Zoom(8860, 8870);
    const QPoint at = PointOf(8867);
    // Sent straight to the plot, so the test depends neither on the real pointer nor on the delay
    // before a tip appears. The event needs the position both in the plot and on the screen.
    QHelpEvent rest(QEvent::ToolTip, at, Plot()->mapToGlobal(at));
    QApplication::sendEvent(Plot(), &rest);
    const QString tip = QToolTip::text();
    EXPECT_TRUE(tip.startsWith("8867 kHz   Quality " +
                               QString::fromStdString(FormatFixed(SweepScore(8867), 3))))
        << tip.toStdString();
    EXPECT_TRUE(tip.contains("\nRX spurs (kHz)   order ")) << tip.toStdString();
    EXPECT_TRUE(tip.contains("\nTX products (runs)   ")) << tip.toStdString();
    // The line about missing LOs appears only when there is a band to name, and at 8867 kHz this
    // plan has none.
    EXPECT_FALSE(tip.contains("No positive LO")) << tip.toStdString();
}

// With a mixer table the page scores as the sweep does: its limit leaves out the weak entries,
// and the Scan IF window's Level choice weighs by the spurs' power.
TEST_F(LandscapePageTest, ScoresWithTheMixerTablesLimitAndFollowsTheLevelWeighting) {
    TMixer mixer = PublishedMixer();
    mixer.Limit = -60.0;
    Form->SetMixer(mixer);
    ShowPage();
    // These settings have to be kept in step with the window by hand. The lambda below captures
    // them by reference, so its second call sees the changed WeightByLevel.
    TScanSettings settings;
    settings.Mixer = mixer;
    const auto expectValues = [&] {
        const auto& values = *Plot()->Values();
        ASSERT_EQ(values.FirstIF, 8367);
        for (std::int32_t at : {8367, 8867, 9000, 9367})
            EXPECT_EQ(values.Quality[static_cast<std::size_t>(at - 8367)],
                      ScoreIF(Plan(), settings, at / 1000.0))
                << at;
    };
    expectValues();
    // Index 500 is 8867 - 8367. SweepScore knows no mixer table, so an equal score would mean that
    // the table had no effect.
    EXPECT_NE(Plot()->Values()->Quality[500], SweepScore(8867)); // the limit counts

    Form->Form3->RadioButton6->setChecked(true); // "Level"
    // Choosing the weighting must itself start a computation. Without this check the wait could
    // end on the values of the former weighting.
    ASSERT_TRUE(Page()->Busy());
    WaitForValues();
    settings.WeightByLevel = true;
    expectValues();

    Zoom(8860, 8870);
    const QPoint at = PointOf(8867);
    QHelpEvent rest(QEvent::ToolTip, at, Plot()->mapToGlobal(at));
    QApplication::sendEvent(Plot(), &rest);
    const QString quality =
        QString::fromStdString(LevelQualityText(ScoreIF(Plan(), settings, 8.867)));
    EXPECT_TRUE(QToolTip::text().startsWith("8867 kHz   Quality " + quality))
        << QToolTip::text().toStdString();
}

TEST_F(LandscapePageTest, SavesTheDataDrawnAsCsvAndTheImageAsPng) {
    ShowPage();
    // The answers for the file dialogs, in the order of the saves below: first the data, then the
    // image.
    Dialogs.FileNames = {PathOf("landscape.csv"), PathOf("landscape.png")};
    Form->Savelandscapedata1->trigger();
    Form->Savelandscapeimage1->trigger();
    EXPECT_TRUE(Dialogs.Errors.isEmpty()) << Dialogs.Errors.join('\n').toStdString();
    QFile data(PathOf("landscape.csv"));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = data.readAll().split('\n');
    // Splitting at LF gives an empty piece after the last one: 1 + 1001 + 1 = 1003.
    ASSERT_EQ(lines.size(), 1003); // header, 1001 IFs, nothing after the last LF
    EXPECT_EQ(lines[0], "IF_kHz,Quality,Feasible");
    EXPECT_TRUE(lines[1].startsWith("8367,"));
    // The plot as the page shows it, with the title's line above it.
    EXPECT_EQ(QImage(PathOf("landscape.png")).size(), Plot()->size() + QSize(0, ChartHeaderHeight));
    ASSERT_TRUE(Page()->Title());
    EXPECT_EQ(ChartHeaderText(Page()->Title()->Header, Page()->Title()->View),
              "Map: default.ifm   IF: 8367 ... 9367 kHz   Orders: RX 15, TX 7   View: RX+TX   "
              "Weight by: Order   Gap: 3 %");
}

// A range typed the wrong way round greys the values, which are no longer its own, and they
// are not saved as if they were; mended, it computes again.
TEST_F(LandscapePageTest, AReversedRangeGreysTheValuesAndWithdrawsTheSavesUntilMended) {
    ShowPage();
    EXPECT_TRUE(SavesOffered());
    // 8000 alone still gives a valid range, 8000..9367. Only the 7000 typed next reverses it, and
    // the page must then not stay busy with the range that was valid in between.
    TypeInto(Page()->FromEdit, "8000");
    TypeInto(Page()->ToEdit, "7000");
    EXPECT_EQ(Page()->Status->text(), "From must be less than To");
    // Both boxes are marked, since either of them may hold the wrong number.
    EXPECT_EQ(Page()->FromEdit->Fault(), "From must be less than To");
    EXPECT_EQ(Page()->ToEdit->Fault(), "From must be less than To");
    EXPECT_TRUE(Page()->OutOfDateVeil->isVisible());
    EXPECT_FALSE(Page()->Busy());
    EXPECT_FALSE(SavesOffered());
    Dialogs.FileNames = {PathOf("landscape.csv")};
    // Calls the handler directly, past the disabled menu entry: it has to refuse by itself, before
    // it opens a dialog. The file name supplied above means that a dialog opened by mistake would
    // get an answer and leave a file to be found.
    Form->Savelandscapedata1Click();
    EXPECT_TRUE(Dialogs.FileDialogs.empty());
    EXPECT_FALSE(QFile::exists(PathOf("landscape.csv")));

    TypeInto(Page()->ToEdit, "9000");
    EXPECT_TRUE(Page()->FromEdit->Fault().isEmpty());
    EXPECT_TRUE(Page()->ToEdit->Fault().isEmpty());
    EXPECT_FALSE(Page()->OutOfDateVeil->isVisible());
    WaitForValues();
    EXPECT_EQ(Plot()->Values()->FirstIF, 8000);
    EXPECT_EQ(Plot()->Values()->LastIF(), 9000);
    EXPECT_TRUE(SavesOffered());
}

TEST_F(LandscapePageTest, TextThatIsNoNumberMarksItsOwnBoxOnly) {
    ShowPage();
    TypeInto(Page()->ToEdit, "9k");
    // Unlike a reversed range, the fault lies in one box here, so the other stays unmarked.
    EXPECT_TRUE(Page()->FromEdit->Fault().isEmpty());
    EXPECT_EQ(Page()->ToEdit->Fault(), "'9k' is not a valid integer value");
    EXPECT_EQ(Page()->Status->text(), "'9k' is not a valid integer value");
    EXPECT_FALSE(SavesOffered());
}

// A computation that takes long tells how far it is and can be stopped; the values drawn before
// stay, greyed, and are not offered for saving.
TEST_F(LandscapePageTest, ALongComputationShowsHowFarItIsAndStopStopsIt) {
    ShowPage();
    // Shared with the job, which runs on another thread and may outlast this function if an
    // assertion ends the test early. A reference to a local variable would then dangle.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    Page()->Compute(
        [ended](TJobControl& control) {
            // The job reports its counts through the control, and the page shows them while it
            // runs. Both stay fixed here, so the texts can be checked exactly.
            control.Total = 1000;
            control.Done = 250;
            // Cancelling is cooperative: the loop ends when it sees the flag, and without a stop
            // this job would run for ever.
            while (!control.Cancelled)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            *ended = true;
            return TLandscape{};
        },
        {});
    // The button and the bar may appear some time after the start, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Page()->StopButton->isVisible(); }));
    EXPECT_TRUE(Page()->Progress->isVisible());
    EXPECT_EQ(Page()->Progress->value(), 250);
    // Only the start is compared, because a time left may follow once the pace is known, and that
    // depends on how fast the test runs.
    EXPECT_TRUE(Page()->Status->text().startsWith("Computing ... 250 of 1000 IFs"))
        << Page()->Status->text().toStdString();

    QTest::mouseClick(Page()->StopButton, Qt::LeftButton);
    // The page is free at once after the click, even if the worker has not yet seen the flag. That
    // the worker really ends is checked below through the shared flag.
    EXPECT_FALSE(Page()->Busy());
    EXPECT_FALSE(Page()->StopButton->isVisible());
    EXPECT_FALSE(Page()->Progress->isVisible());
    EXPECT_EQ(Page()->Status->text(), "Stopped");
    EXPECT_TRUE(Page()->OutOfDateVeil->isVisible());
    EXPECT_FALSE(SavesOffered());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended->load(); }));

    // Typing a range computes again.
    TypeInto(Page()->ToEdit, "9000");
    WaitForValues();
    EXPECT_FALSE(Page()->OutOfDateVeil->isVisible());
    EXPECT_EQ(Plot()->Values()->LastIF(), 9000);
}

// Done and Total count IFs. They are 64 bits wide, as is the time in milliseconds.
struct ProgressCase {
    std::int64_t Done;
    std::int64_t Total;
    std::int64_t ElapsedMs;
    const char* Text;
};

// The time left is the elapsed time scaled to the IFs still to do: 250 in 2000 ms is 8 ms each, so
// 750 more take 6 s. Likewise 4096 in 8000 ms leaves 9,995,905 IFs and about 19,523 s, which is 5
// h 25 min. No time is given with nothing done, as there is no pace to divide by, nor after 999
// ms, nor when all are done. A total of 0 drops the counts too.
TEST(LandscapeProgressText, SaysHowManyIFsAreDoneAndOnceThePaceIsKnownHowLongIsLeft) {
    for (const ProgressCase& c : std::initializer_list<ProgressCase>{
             {0, 0, 0, "Computing ..."},
             {0, 1000, 5000, "Computing ... 0 of 1000 IFs"},
             {250, 1000, 999, "Computing ... 250 of 1000 IFs"},
             {250, 1000, 2000, "Computing ... 250 of 1000 IFs, about 6 s left"},
             {1000, 1000, 2000, "Computing ... 1000 of 1000 IFs"},
             {4096, 10'000'001, 8000, "Computing ... 4096 of 10000001 IFs, about 5 h 25 min left"},
         })
        EXPECT_EQ(LandscapeProgressText(c.Done, c.Total, c.ElapsedMs), c.Text)
            << c.Done << " " << c.ElapsedMs;
}

// Seconds are rounded up and are at least 1, so 59,001 ms becomes 60 s and reads as 1 min. Minutes
// are rounded to the nearest: 89 s is 1 min, 90 s is 2 min. Hours keep the rounded minutes: 7,830
// s is 130.5 min, taken as 131, so 2 h 11 min.
TEST(LandscapeProgressText, TimeLeftReadsInSecondsMinutesOrHours) {
    const std::vector<std::pair<std::int64_t, const char*>> cases{
        {0, "1 s"},
        {1, "1 s"},
        {59'000, "59 s"},
        {59'001, "1 min"},
        {89'000, "1 min"},
        {90'000, "2 min"},
        {3'569'000, "59 min"},
        {3'600'000, "1 h 0 min"},
        {7'830'000, "2 h 11 min"},
    };
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(TimeLeftText(ms), text) << ms;
}

// On a big plan the tip stays a readable block: lines wrapped to a tip's width, and of the bands
// without a positive LO only the first are named.
TEST_F(LandscapePageTest, TheTipWrapsItsLinesAndCountsTheBandsItDoesNotName) {
    // Each added band reaches up to 1100 kHz, so at an IF of 8867 its LO would be at most 1100 -
    // 8867 = -7767 kHz. All 400 therefore belong in the tip's list of bands without a positive LO.
    EditPlan([](TBands& bands) {
        // Below the IF, "RF - LO" leaves no positive LO.
        for (int i = 1; i <= 400; ++i)
            AddBand(bands, "low " + std::to_string(i), true, 1000, 1100, trRFminusLO);
    });
    TypeInto(Form->Edit2, "50");
    TypeInto(Form->Edit4, "50");
    ShowPage();
    Zoom(8860, 8870);
    const QPoint at = PointOf(8867);
    QHelpEvent rest(QEvent::ToolTip, at, Plot()->mapToGlobal(at));
    QApplication::sendEvent(Plot(), &rest);
    const QString tip = QToolTip::text();
    EXPECT_TRUE(tip.contains("No positive LO for \"low 1\", \"low 2\",")) << tip.toStdString();
    EXPECT_TRUE(tip.contains("\"low 20\",")) << tip.toStdString();
    // 20 of the 400 bands are named, which leaves 380 to be counted.
    EXPECT_TRUE(tip.endsWith(" ... and 380 more")) << tip.toStdString();
    // The closing quote matters in these checks: without it "low 2" would also be found in "low
    // 20".
    EXPECT_FALSE(tip.contains("\"low 21\"")) << tip.toStdString();
    const QStringList lines = tip.split('\n');
    EXPECT_GT(lines.size(), 6);
    // The limit is a width in pixels, so the lines are measured in the font that tips are drawn
    // with, not by counting characters.
    const QFontMetrics metrics(QToolTip::font());
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), TipLineWidth) << line.toStdString();
}

struct WrapCase {
    const char* name;
    QStringList items;
    const char* separator;
};

TEST(WrappedTipLine, BreaksOnlyBetweenItemsKeepingTheirOrderAndMarks) {
    const QFontMetrics metrics(QToolTip::font());
    QStringList many;
    // The items contain spaces themselves, as in "order 2: 14", so a wrapper that broke at any
    // space would tear them apart.
    for (int i = 1; i <= 60; ++i)
        many << QStringLiteral("order %1: %2").arg(i).arg(i * 7);
    const QString wide(200, QLatin1Char('w'));
    for (const WrapCase& c : std::initializer_list<WrapCase>{
             {"one line", {"a", "b"}, ", "},
             {"many", many, "   "},
             {"commas", many, ", "},
             {"an item wider than a line", {"a", wide, "b"}, ", "},
         }) {
        const QString text = WrappedTipLine("Lead: ", c.items, c.separator);
        const QStringList lines = text.split('\n');
        for (const QString& line : lines) {
            // An item wider than the limit cannot be broken, so the line that holds it is excused
            // from the width check.
            if (!line.contains(wide)) {
                EXPECT_LE(metrics.horizontalAdvance(line), TipLineWidth) << c.name;
            }
        }
        // Starts at 1 because the first line begins with the lead text. The lines that continue it
        // are indented by four spaces.
        for (qsizetype i = 1; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i].startsWith("    ")) << c.name;
        // Each search starts where the item before ended, so an item found only earlier in the
        // text counts as missing. A line break inside an item also makes the search fail: indexOf
        // then returns -1, which is below any start position.
        qsizetype from = 0;
        for (const QString& item : c.items) {
            const qsizetype at = text.indexOf(item, from);
            EXPECT_GE(at, from) << c.name << " " << item.toStdString();
            from = at + item.size();
        }
    }
}

struct TWeightingLabel {
    const char* Name;
    // A pointer to the member, not to a button: the cases are set up before a window exists, and
    // the test body applies it to the Form3 of its own window.
    QRadioButton* TForm3::*Button;
    const char* Label;
};

// WithParamInterface adds only the parameter, since the fixture already brings in the test base
// class. TestWithParam would bring in a second one.
class LandscapeWeightingLabelTest : public LandscapePageTest,
                                    public ::testing::WithParamInterface<TWeightingLabel> {};

// The value axis says what the values drawn sum and in what unit.
TEST_P(LandscapeWeightingLabelTest, TheValueAxisNamesTheWeightingDrawn) {
    Form->SetMixer(PublishedMixer());
    ShowPage();
    // The starting label differs from all four labels expected below, so the check after the
    // change cannot pass on a label left as it was.
    EXPECT_EQ(Plot()->yAxis->label(), "Score (sum of 1/order)");
    (Form->Form3->*GetParam().Button)->setChecked(true);
    WaitForValues();
    EXPECT_EQ(Plot()->yAxis->label(), GetParam().Label);
}

// The last argument names each case after its weighting, so a failure reads as "Level" instead of
// an index. Such names must be unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Weightings, LandscapeWeightingLabelTest,
    ::testing::Values(TWeightingLabel{"Count", &TForm3::RadioButton5, "Spur count"},
                      TWeightingLabel{"Level", &TForm3::RadioButton6, "Total level"},
                      TWeightingLabel{"Poles", &TForm3::RadioButton7, "Filter poles"},
                      TWeightingLabel{"Shortfall", &TForm3::RadioButton8, "Shortfall (dB)"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Change gets the window of the running test and has to leave a recomputation started or done,
// because the test waits for values right after it.
struct TRankingChange {
    const char* Name;
    std::function<void(TForm1&)> Change;
};

class LandscapeRankingChangeTest : public LandscapePageTest,
                                   public ::testing::WithParamInterface<TRankingChange> {};

// A ranking belongs to the weighting and table it was scored with: it never stays over a curve
// scored another way.
TEST_P(LandscapeRankingChangeTest, TakesTheRankedRangesOffTheLandscape) {
    Form->SetMixer(PublishedMixer());
    // Starts with a weighting other than the one the "Weighting" case selects, so that case makes
    // a real change.
    Form->Form3->RadioButton8->setChecked(true); // "Shortfall"
    ShowPage();
    // Two ranges, the second a single IF with equal ends, which must count as a range as well.
    const std::vector<TRankEntry> ranking{{8700, 8710, 0}, {9100, 9100, 1}};
    Form->RankingShown(ranking);
    ASSERT_EQ(Plot()->Marks().BestRanges.size(), 2u);
    Form->FillLandscape(); // a recomputation of the same weighting keeps them
    EXPECT_EQ(Plot()->Marks().BestRanges.size(), 2u);

    GetParam().Change(*Form);
    WaitForValues();
    EXPECT_TRUE(Plot()->Marks().BestRanges.empty());
    // A further computation with the new settings must not bring the old ranges back.
    Form->FillLandscape();
    EXPECT_TRUE(Plot()->Marks().BestRanges.empty());
}

INSTANTIATE_TEST_SUITE_P(Changes, LandscapeRankingChangeTest,
                         ::testing::Values(TRankingChange{"Weighting",
                                                          [](TForm1& form) {
                                                              // Checking the button is enough here, as the window
                                                              // recomputes by itself. The two cases that set a
                                                              // mixer call FillLandscape themselves.
                                                              form.Form3->RadioButton4->setChecked(
                                                                  true);
                                                          }},
                                           TRankingChange{"MixerTable",
                                                          [](TForm1& form) {
                                                              TMixer mixer = PublishedMixer();
                                                              // Only the floor differs from the table set before,
                                                              // and even that makes it another table, for which
                                                              // the ranking no longer holds.
                                                              mixer.Floor = -90;
                                                              form.SetMixer(mixer);
                                                              form.FillLandscape();
                                                          }},
                                           TRankingChange{"NoTable",
                                                          [](TForm1& form) {
                                                              form.SetMixer(std::nullopt);
                                                              form.FillLandscape();
                                                          }}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace tarnwick::testing
