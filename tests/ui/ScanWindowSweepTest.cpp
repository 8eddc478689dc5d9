// Go!/Stop, the ranking list and applying a ranked IF to the main window.
#include "ScanWindowFixture.h"
#include "TUpDown.h"
#include "engine/NumberFormat.h"
#include "engine/QualityScore.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

namespace tarnwick::testing {
namespace {

// Both ends are included, so 8860 to 8870 gives eleven captions, and a range whose last IF lies
// below its first gives none. Callers append the idle caption "Scan IF" themselves, because a
// sweep that ends or is stopped goes back to it.
QStringList ProgressTitles(std::int32_t first, std::int32_t last) {
    QStringList titles;
    for (std::int32_t ifKHz = first; ifKHz <= last; ++ifKHz)
        titles << QStringLiteral("Scan IF: %1").arg(ifKHz);
    return titles;
}

// The pattern has to cover the whole text, so "12.5" fails against \d+. A pattern with
// alternatives at its top level would need a group of its own, as ^ and $ would otherwise each
// bind to one alternative. An empty list counts as a match, so a caller that needs rows has to
// check for them separately.
bool AllMatch(const QStringList& texts, const char* pattern) {
    const QRegularExpression whole(QStringLiteral("^%1$").arg(QLatin1String(pattern)));
    return std::all_of(texts.begin(), texts.end(),
                       [&](const QString& text) { return whole.match(text).hasMatch(); });
}

using GoStopTest = ScanWindowTest;

TEST_F(GoStopTest, GoSweepsTheRangeShowingEachIFAndEndsIdle) {
    QStringList buttonDuringSweep;
    // The return to "Scan IF" at the end of the sweep also arrives here. It is left out so that
    // the list holds the button's text for the progress steps alone.
    DuringSweep = [&](const QString& title) {
        if (title != "Scan IF")
            buttonDuringSweep << Scan()->Button1->text();
    };
    Sweep("8860", "8870");
    EXPECT_EQ(Titles, ProgressTitles(8860, 8870) << "Scan IF");
    // 8860 to 8870 are 8870 - 8860 + 1 = 11 IFs, and the button must read "Stop" at each of them.
    EXPECT_EQ(buttonDuringSweep, QStringList(11, "Stop"));
    EXPECT_EQ(Scan()->Button1->text(), "Go!");
    EXPECT_EQ(RowData(), MiddleIFs(DirectRanking(8860, 8870)));
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

TEST_F(GoStopTest, StopDuringAnIFEndsTheSweepAfterThatIF) {
    // The click lands while the caption for 8863 is being set, inside the sweep's own call. That
    // IF is still finished and ranked, so the list equals that of a plain sweep from 8860 to 8863.
    DuringSweep = [&](const QString& title) {
        if (title == "Scan IF: 8863")
            ClickButton1();
    };
    Sweep("8860", "8870");
    EXPECT_EQ(Titles, ProgressTitles(8860, 8863) << "Scan IF");
    EXPECT_EQ(RowData(), MiddleIFs(DirectRanking(8860, 8863)));
    EXPECT_EQ(Scan()->Button1->text(), "Go!");
}

TEST_F(GoStopTest, StopClickedWhilePendingEventsRunEndsTheSweepAfterTheFirstIF) {
    Open();
    SetRange("8860", "8870");
    // The timer has to be armed before the click that starts the sweep, since that click returns
    // after the sweep has ended. The queued click then runs when the sweep first lets events
    // through, at which point the same button means Stop.
    QTimer::singleShot(0, Scan(), [this] { ClickButton1(); });
    ClickButton1();
    EXPECT_EQ(Titles, ProgressTitles(8860, 8860) << "Scan IF");
    EXPECT_EQ(Column(1), QStringList{"8.860"});
    EXPECT_EQ(RowData(), std::vector<int>{8860});
}

TEST_F(GoStopTest, ButtonIsGoAgainAfterAStop) {
    DuringSweep = [&](const QString& title) {
        if (title == "Scan IF: 8861")
            ClickButton1();
    };
    Sweep("8860", "8870");
    // Without this the handler would press Stop at 8861 again, and the second sweep could not show
    // that the earlier stop request is gone.
    DuringSweep = nullptr;
    Titles.clear();
    ClickButton1();
    EXPECT_EQ(Titles, ProgressTitles(8860, 8870) << "Scan IF");
}

TEST_F(GoStopTest, ASecondGoCannotStartWhileASweepRuns) {
    DuringSweep = [&](const QString& title) {
        // A mouse click on the button would mean Stop here, so Button1Click is called directly.
        // The running sweep must neither restart nor end: the captions from 8860 to 8870 still
        // appear once each.
        if (title == "Scan IF: 8862")
            Scan()->Button1Click();
    };
    Sweep("8860", "8870");
    EXPECT_EQ(Titles, ProgressTitles(8860, 8870) << "Scan IF");
    EXPECT_EQ(RowData(), MiddleIFs(DirectRanking(8860, 8870)));
}

TEST_F(GoStopTest, ClosingTheMainWindowStopsTheSweep) {
    DuringSweep = [&](const QString& title) {
        // Closing the main window acts like Stop: 8862 is the last IF announced, and the button
        // reads "Go!" afterwards.
        if (title == "Scan IF: 8862")
            Form->close();
    };
    Sweep("8860", "8870");
    EXPECT_EQ(Titles, ProgressTitles(8860, 8862) << "Scan IF");
    EXPECT_EQ(Scan()->Button1->text(), "Go!");
}

// As in the program: the sweep runs inside the event loop, and closing the main window, its last
// window, must end the loop rather than wait for the sweep.
TEST_F(GoStopTest, ClosingTheMainWindowDuringASweepEndsTheEventLoop) {
    Open();
    // A further visible top-level window left open could keep the event loop running after the
    // main window closes, and exec() would then not return.
    for (QWidget* window : QApplication::topLevelWidgets())
        ASSERT_TRUE(window == Form.get() || window == Scan() || !window->isVisible());
    // The range is much longer than needed: the close comes at IF 5, with 295 IFs still to go, so
    // a sweep that carried on would show in the captions.
    SetRange("1", "300");
    DuringSweep = [&](const QString& title) {
        if (title == "Scan IF: 5")
            Form->close();
    };
    // Queued before exec() so that the sweep starts inside the event loop. A direct click here
    // would run the whole sweep before the loop exists.
    QTimer::singleShot(0, Scan(), [this] { ClickButton1(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(Titles, ProgressTitles(1, 5) << "Scan IF");
}

// Unlike closing the main window, closing this one hides it and leaves the sweep running to 8870.
// The handler may close it in the middle of a step because the window object survives.
TEST_F(GoStopTest, ClosingTheScanWindowLetsTheSweepGoOn) {
    DuringSweep = [&](const QString& title) {
        if (title == "Scan IF: 8862")
            Scan()->close();
    };
    Sweep("8860", "8870");
    EXPECT_EQ(Titles, ProgressTitles(8860, 8870) << "Scan IF");
    EXPECT_TRUE(Scan()->isHidden());
}

TEST_F(GoStopTest, SweepReadsTheMainWindowsPlanAfresh) {
    // Every band deselected as IF 8861 comes up: nothing is left to score from that IF on.
    DuringSweep = [&](const QString& title) {
        if (title != "Scan IF: 8861")
            return;
        // The rows are unchecked through the model, with no mouse click involved, so
        // ListView1Click is called by hand once they have all been changed.
        QAbstractItemModel* rows = Form->ListView1->model();
        for (int row = 0; row < rows->rowCount(); ++row)
            rows->setData(rows->index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
        Form->ListView1Click();
    };
    Sweep("8860", "8865");
    const QStringList qualities = Column(0);
    ASSERT_FALSE(qualities.isEmpty());
    // With no band left, IFs 8861 to 8865 each score 0. Equal neighbours merge into one entry, and
    // the lowest quality stands first, so that entry heads the list. IF 8860 was scored with the
    // bands still selected and stays outside it.
    EXPECT_EQ(qualities.front(), "0.000");
    EXPECT_EQ(Column(1).front(), "8.861...8.865");
    // The ranking mixes two plans, and says so under the table.
    EXPECT_TRUE(Scan()->PlanChangedLabel->isVisible());
    EXPECT_EQ(Scan()->PlanChangedLabel->text(),
              "The plan changed during the sweep; Go! again for a ranking of one plan.");
    EXPECT_LE(Scan()->ListView1->geometry().bottom(), Scan()->PlanChangedLabel->geometry().top());

    // A sweep of one plan takes the note away again.
    DuringSweep = {};
    // The handler has to be gone first, or it would edit the plan in this sweep too.
    Sweep("8860", "8865");
    EXPECT_FALSE(Scan()->PlanChangedLabel->isVisible());
}

// The main window's view is not part of the plan, so switching it halfway through must not bring
// up the note about mixed plans.
TEST_F(GoStopTest, AViewChangeDuringTheSweepLeavesTheRankingOfOnePlan) {
    DuringSweep = [&](const QString& title) {
        if (title == "Scan IF: 8861")
            QTest::mouseClick(Form->RadioButton2, Qt::LeftButton);
    };
    Sweep("8860", "8865");
    EXPECT_FALSE(Scan()->PlanChangedLabel->isVisible());
}

// One range that Go! must refuse, with the exact text of the error. The name becomes part of the
// test's name, so it has to be unique and made of letters, digits or underscores.
struct RejectedCase {
    const char* name;
    const char* start;
    const char* stop;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type. Failures then show the case's name instead of the raw bytes of the struct.
void PrintTo(const RejectedCase& c, std::ostream* os) {
    *os << c.name;
}

class RejectedRangeTest : public ScanWindowTest,
                          public ::testing::WithParamInterface<RejectedCase> {};

TEST_P(RejectedRangeTest, ShowsTheMessageKeepsTheListAndRestoresTheButton) {
    // A valid sweep comes first, so that there are rows which the refused range could wrongly
    // clear.
    Sweep("8866", "8868");
    const QStringList qualities = Column(0);
    const QStringList freqs = Column(1);
    ASSERT_FALSE(freqs.isEmpty());
    Titles.clear();

    SetRange(GetParam().start, GetParam().stop);
    ClickButton1();
    // Equality with a one-element list also means that the message appears exactly once.
    EXPECT_EQ(Dialogs.Errors, QStringList{GetParam().message});
    EXPECT_EQ(Column(0), qualities);
    EXPECT_EQ(Column(1), freqs);
    EXPECT_EQ(Titles, QStringList{}); // never left "Scan IF"
    EXPECT_EQ(Scan()->windowTitle(), "Scan IF");
    EXPECT_EQ(Scan()->Button1->text(), "Go!");

    // The button is Go! again, not Stop.
    SetRange("8866", "8867");
    Titles.clear();
    ClickButton1();
    EXPECT_EQ(Titles, ProgressTitles(8866, 8867) << "Scan IF");
}

// A bound of zero is refused even when the two are in order, as with 0 to 9000. A text that is no
// integer is quoted in its message, including the empty one. 2147483648 is one more than the
// largest signed 32-bit value, so it counts as no integer rather than wrapping to a negative one.
INSTANTIATE_TEST_SUITE_P(
    Ranges, RejectedRangeTest,
    ::testing::Values(RejectedCase{"StartZero", "0", "9000", "Invalid IF range"},
                      RejectedCase{"StopZero", "8000", "0", "Invalid IF range"},
                      RejectedCase{"StopBelowStart", "9000", "8999", "Invalid IF range"},
                      RejectedCase{"StartNotAnInteger", "abc", "9000",
                                   "'abc' is not a valid integer value"},
                      RejectedCase{"StopEmpty", "8000", "", "'' is not a valid integer value"},
                      RejectedCase{"StartBeyond32Bits", "2147483648", "9000",
                                   "'2147483648' is not a valid integer value"}),
    [](const ::testing::TestParamInfo<RejectedCase>& info) {
        return std::string(info.param.name);
    });

// Zero is refused as a bound but not inside a range: -2 to 2 sweeps five IFs, 0 among them,
// without an error.
TEST_F(GoStopTest, ARangeThroughZeroIsSwept) {
    Sweep("-2", "2");
    EXPECT_EQ(Titles, ProgressTitles(-2, 2) << "Scan IF");
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

// Quality formats

struct FormatCase {
    const char* name;
    // A pointer to member, because the table of cases is built when no window exists yet. The test
    // applies it to its own window.
    QRadioButton* TForm3::*checkFor;
    // These have to agree with the button in checkFor: the button sets up the sweep, while these
    // two go to EvaluateIF for the score it is compared with.
    bool checkRX, checkTX;
    // Chooses RadioButton4 or RadioButton5 and, with it, three decimals or none in the expected
    // text.
    bool weightByOrder;
    const char* pattern;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class QualityFormatTest : public ScanWindowTest,
                          public ::testing::WithParamInterface<FormatCase> {};

TEST_P(QualityFormatTest, OneIFShowsItsScoreInTheSweepsFormat) {
    const FormatCase& c = GetParam();
    Open();
    // The settings follow Open() because the first opening takes the orders and the Check for
    // choice from the main window and would overwrite them.
    QTest::mouseClick(Scan()->*c.checkFor, Qt::LeftButton);
    QTest::mouseClick(c.weightByOrder ? Scan()->RadioButton4 : Scan()->RadioButton5,
                      Qt::LeftButton);
    Scan()->UpDown1->SetPosition(11);
    Scan()->UpDown2->SetPosition(5);
    SetRange("8867", "8867");
    ClickButton1();

    // The boxes take kHz and EvaluateIF takes MHz, so 8867 becomes 8.867. The orders 11 and 5
    // repeat the positions given to UpDown1 and UpDown2 and have to change together with them.
    const double quality = EvaluateIF(Plan(), 11, 8.867, 5, c.checkRX, c.checkTX, c.weightByOrder);
    ASSERT_EQ(Column(0).size(), 1);
    // The pattern checks the form of the text on its own. The next comparison checks its value,
    // but shares FormatFixed for its rounding and decimals.
    EXPECT_TRUE(AllMatch(Column(0), c.pattern)) << Column(0).front().toStdString();
    EXPECT_EQ(Column(0).front().toStdString(), FormatFixed(quality, c.weightByOrder ? 3 : 0));
    EXPECT_EQ(Column(1), QStringList{"8.867"});
    EXPECT_EQ(RowData(), std::vector<int>{8867});
}

INSTANTIATE_TEST_SUITE_P(
    Settings, QualityFormatTest,
    ::testing::Values(
        FormatCase{"RXTXByOrder", &TForm3::RadioButton1, true, true, true, R"(\d+\.\d{3})"},
        FormatCase{"RXTXCounted", &TForm3::RadioButton1, true, true, false, R"(\d+)"},
        FormatCase{"RXByOrder", &TForm3::RadioButton2, true, false, true, R"(\d+\.\d{3})"},
        FormatCase{"RXCounted", &TForm3::RadioButton2, true, false, false, R"(\d+)"},
        FormatCase{"TXCounted", &TForm3::RadioButton3, false, true, false, R"(\d+)"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// The number format belongs to the settings with which a sweep began. Clicking Count at 8862 must
// not turn that sweep's scores into whole numbers.
TEST_F(GoStopTest, SwitchingWeightByDuringASweepKeepsThatSweepsFormat) {
    DuringSweep = [&](const QString& title) {
        if (title == "Scan IF: 8862")
            QTest::mouseClick(Scan()->RadioButton5, Qt::LeftButton);
    };
    Sweep("8860", "8870");
    // Shows that the click did take effect, so the decimals below are not simply due to a click
    // that went missing.
    EXPECT_TRUE(Scan()->RadioButton5->isChecked());
    ASSERT_FALSE(Column(0).isEmpty());
    EXPECT_TRUE(AllMatch(Column(0), R"(\d+\.\d{3})")) << Column(0).join(' ').toStdString();

    // The next sweep counts.
    DuringSweep = nullptr;
    ClickButton1();
    EXPECT_TRUE(AllMatch(Column(0), R"(\d+)")) << Column(0).join(' ').toStdString();
}

// The rows ShowRanking makes of a ranking table.

TRanking Ranked(std::initializer_list<std::pair<std::int32_t, double>> scores) {
    TRanking ranking;
    // The IFs are ranked in the order given. Neighbouring IFs of equal quality grow into one
    // entry, so the lists below run upwards in steps of 1 kHz where a range is wanted.
    for (const auto& [ifKHz, quality] : scores)
        ranking.RankIF(ifKHz, quality);
    return ranking;
}

using ShowRankingTest = ScanWindowTest;

TEST_F(ShowRankingTest, RowsShowQualityRangeAndMiddleIF) {
    // Five scores give two rows: 8367 alone, then 8368 to 8371 sharing quality 3. The middle of
    // the second is 16739 / 2 = 8369.5, cut to 8369. The flag true asks for three decimals.
    Scan()->ShowRanking(Ranked({{8367, 1.25}, {8368, 3}, {8369, 3}, {8370, 3}, {8371, 3}}), true);
    EXPECT_EQ(Column(0), (QStringList{"1.250", "3.000"}));
    EXPECT_EQ(Column(1), (QStringList{"8.367", "8.368...8.371"}));
    EXPECT_EQ(RowData(), (std::vector<int>{8367, 8369}));
}

TEST_F(ShowRankingTest, EntryFrom8367To8371CarriesItsMiddle8369) {
    Scan()->ShowRanking(Ranked({{8367, 2}, {8368, 2}, {8369, 2}, {8370, 2}, {8371, 2}}), false);
    EXPECT_EQ(Column(0), QStringList{"2"});
    EXPECT_EQ(Column(1), QStringList{"8.367...8.371"});
    EXPECT_EQ(RowData(), std::vector<int>{8369});
}

TEST_F(ShowRankingTest, MiddleIFTruncatesTowardZero) {
    // The first range sums to -7, and -7 / 2 gives -3 where rounding down would give -4. The
    // second sums to 15 and gives 7.
    Scan()->ShowRanking(Ranked({{-5, 0}, {-4, 0}, {-3, 0}, {-2, 0}, {7, 1}, {8, 1}}), false);
    EXPECT_EQ(Column(1), (QStringList{"-0.005...-0.002", "0.007...0.008"}));
    EXPECT_EQ(RowData(), (std::vector<int>{-3, 7}));
}

TEST_F(ShowRankingTest, MiddleOfTheWidestRangeDoesNotOverflow) {
    TRanking ranking;
    // The two bounds sum to 4294967293, which does not fit a signed 32-bit integer, so the middle
    // has to be worked out without such a sum. The exact half, 2147483646.5, is cut to 2147483646.
    ranking.RankIF(2147483646, 0);
    ranking.RankIF(2147483647, 0);
    Scan()->ShowRanking(ranking, true);
    EXPECT_EQ(RowData(), std::vector<int>{2147483646});
    EXPECT_EQ(Column(1), QStringList{"2147483.646...2147483.647"});
}

TEST_F(ShowRankingTest, NumbersUseTheUsersDecimalSeparator) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Scan()->ShowRanking(Ranked({{8367, 1.5}, {8368, 2}, {8369, 2}}), true);
    // The default locale is shared by the whole process, so it is put back before the checks and
    // later tests see a decimal point. The commas read afterwards show that the rows keep the
    // format they were made with.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(Column(0), (QStringList{"1,500", "2,000"}));
    EXPECT_EQ(Column(1), (QStringList{"8,367", "8,368...8,369"}));
}

TEST_F(ShowRankingTest, AnEmptyTableEmptiesTheList) {
    // The list is filled first, since an empty ranking shown in an empty list would prove nothing.
    Scan()->ShowRanking(Ranked({{8367, 1}}), true);
    Scan()->ShowRanking(TRanking{}, true);
    EXPECT_EQ(Scan()->ListView1->rowCount(), 0);
}

// Applying a ranked IF to the main window

class ApplyTest : public ScanWindowTest {
  protected:
    // The window is opened before the ranking is filled in, because the double-clicks need rows
    // that are laid out on screen. The tests build on two rows: 8367 in row 0, and 8368 to 8371
    // with middle 8369 in row 1.
    void SetUp() override {
        ScanWindowTest::SetUp();
        Open();
        Scan()->ShowRanking(Ranked({{8367, 1}, {8368, 2}, {8369, 2}, {8370, 2}, {8371, 2}}), true);
    }

    // The click goes to the viewport because visualRect and the table's mouse handling use
    // viewport coordinates. The row has to be within the visible part of the list.
    void DoubleClickRow(int row) {
        QTableView* list = Scan()->ListView1;
        const QRect cell = list->visualRect(list->model()->index(row, 1));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

TEST_F(ApplyTest, DoubleClickWritesTheMiddleIFAndTheMainWindowRecalculates) {
    QSignalSpy changes(Form->Edit1, &TEdit::Change);
    DoubleClickRow(1);
    EXPECT_EQ(Form->Edit1->text(), "8369");
    // One double-click must announce one change, so the main window does not recalculate once for
    // each digit written.
    EXPECT_EQ(changes.count(), 1);
    // Band "160" (1800 to 2000 kHz, LO - RF) shows its LO range for the new IF.
    EXPECT_EQ(BandRow(0)[4], "10169");
    EXPECT_EQ(BandRow(0)[5], "10369");
    // The main window starts with an IF of 8867 kHz. A product still written with 8.867 would be
    // left over from before the recalculation.
    for (const TSpurListRow& row : ReportRows())
        EXPECT_NE(row[6], "2*8.867");
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

TEST_F(ApplyTest, DoubleClickOnTheIFTheMainWindowHoldsChangesNothing) {
    DoubleClickRow(0);
    ASSERT_EQ(Form->Edit1->text(), "8367");
    // The spy is created after the first double-click, which does change the IF from 8867 to 8367.
    // It therefore counts the repeated one alone.
    QSignalSpy changes(Form->Edit1, &TEdit::Change);
    DoubleClickRow(0);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(Form->Edit1->text(), "8367");
}

TEST_F(ApplyTest, DoubleClickWithNoRowSelectedChangesNothing) {
    Scan()->ListView1->clearSelection();
    QSignalSpy changes(Form->Edit1, &TEdit::Change);
    QTableView* list = Scan()->ListView1;
    const QPoint belowRows(20, list->viewport()->height() - 5);
    // Makes sure that the point really misses the rows. A shorter list or taller rows would
    // otherwise turn this into a click on an entry.
    ASSERT_EQ(list->indexAt(belowRows), QModelIndex());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, belowRows);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(Form->Edit1->text(), "8867");
}

// The row under the mouse decides, not the selection: with row 1 selected, 8369 must still not
// reach the main window.
TEST_F(ApplyTest, DoubleClickBelowTheRowsWithARowStillSelectedChangesNothing) {
    QTableView* list = Scan()->ListView1;
    list->selectRow(1);
    QSignalSpy changes(Form->Edit1, &TEdit::Change);
    const QPoint belowRows(20, list->viewport()->height() - 5);
    ASSERT_EQ(list->indexAt(belowRows), QModelIndex());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, belowRows);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(Form->Edit1->text(), "8867");
}

TEST_F(ApplyTest, DoubleClickBetweenTwoStepsOfASweepAppliesTheIF) {
    int applied = 0;
    DuringSweep = [&](const QString& title) {
        if (title != "Scan IF: 8864")
            return;
        // Runs with the events let through after this IF.
        QTimer::singleShot(0, Scan(), [&] {
            // Applying the IF and reading row 0 happen in one event, so no sweep step can reorder
            // the list between them. The captured locals are still alive, because ClickButton1
            // below returns after the sweep has ended.
            DoubleClickRow(0);
            applied = Scan()->ListView1->Data(0);
        });
    };
    SetRange("8860", "8870");
    ClickButton1();
    // Zero would mean that the queued double-click never ran, and the comparisons after it would
    // be meaningless.
    ASSERT_NE(applied, 0);
    EXPECT_EQ(Form->Edit1->text(), QString::number(applied));
    // The same sum as for a finished sweep: the band starts at 1800 kHz and its LO lies above it
    // by the applied IF.
    EXPECT_EQ(BandRow(0)[4], QString::number(1800 + applied));
    EXPECT_EQ(Titles.last(), "Scan IF");
}

} // namespace
} // namespace tarnwick::testing
