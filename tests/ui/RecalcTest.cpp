/*
 * Drives the main window with simulated input, and in places with direct handler calls, then
 * checks what reaches the band table, the plan and the spur report. Changes go in through Form,
 * while the Dialogs fake supplies scripted answers and collects the error messages the tests look
 * at. The expected numbers depend on the starting state: an IF of 8867, a gap of 3 and a nine-row
 * report. Single tests cover typing, selection and display options; three parameterised suites
 * cover the two kinds of step button and the rule that one change fills the report once.
 */
#include "MainWindowFixture.h"
#include "PublishedTable.h"
#include "TReportModel.h"
#include "TSpinButton.h"
#include "TUpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>

namespace tarnwick::testing {
namespace {

using RecalcTest = MainWindowTest;

// An empty report gives an empty string, because front() on an empty vector is undefined. A
// missing report then shows up as a failed comparison instead of a crash.
std::string FirstBand(const std::vector<TSpurListRow>& rows) {
    return rows.empty() ? std::string() : rows.front()[0];
}

TEST_F(RecalcTest, TypingTheIFRecalculatesOnEveryKeystroke) {
    TypeInto(Form->Edit1, "9000");
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
    // Columns 4 and 5 are the band edges plus the IF: 1800 + 9000 = 10800 and 2000 + 9000 = 11000.
    EXPECT_EQ(BandRow(0)[4], "10800");
    EXPECT_EQ(BandRow(0)[5], "11000");
    // The search ran for 9 MHz: no product of the worked example's IF is left in the report.
    for (const TSpurListRow& row : ReportRows())
        EXPECT_NE(row[6], "2*8.867");
    // Only agreement is required here: the search at this IF may find nothing, but then the report
    // must be empty too.
    EXPECT_EQ(Calculated().Spurs.empty(), ReportRows().empty());
}

// A fault in typed text is kept on the box and in SettingsFault and raises no message box, so
// typing is not interrupted. The band row and the report stay as the last valid IF left them.
TEST_F(RecalcTest, NonIntegerIFIsMarkedWithItsMessageAndKeepsEverything) {
    const QStringList bandRow = BandRow(0);
    const std::vector<TSpurListRow> report = ReportRows();
    // Focus and an unselected cursor at the end make the key append to the text; a selection would
    // be replaced by it.
    Form->Edit1->setFocus();
    Form->Edit1->end(false);
    QTest::keyClicks(Form->Edit1, "x");
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
    EXPECT_EQ(Form->Edit1->Fault(), "'8867x' is not a valid integer value");
    EXPECT_EQ(Form->SettingsFault, "'8867x' is not a valid integer value");
    EXPECT_EQ(BandRow(0), bandRow);
    EXPECT_EQ(ReportRows(), report);

    // The text goes 8867x, 8867, 886, 8868. The passing value 886 is a valid integer too, so no
    // step leaves a fault behind, and the band edge ends at 1800 + 8868 = 10668.
    QTest::keyClick(Form->Edit1, Qt::Key_Backspace);
    QTest::keyClick(Form->Edit1, Qt::Key_Backspace);
    QTest::keyClick(Form->Edit1, Qt::Key_8);
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
    EXPECT_TRUE(Form->SettingsFault.isEmpty());
    EXPECT_EQ(Form->Edit1->text(), "8868");
    EXPECT_EQ(BandRow(0)[4], "10668");
}

// Empty text counts as a non-integer like any other, and the message quotes it as an empty pair of
// quotes.
TEST_F(RecalcTest, EmptiedBoxIsMarkedWithoutAMessageBox) {
    Form->Edit1->setFocus();
    Form->Edit1->selectAll();
    QTest::keyClick(Form->Edit1, Qt::Key_Delete);
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
    EXPECT_EQ(Form->SettingsFault, "'' is not a valid integer value");
}

TEST_F(RecalcTest, TypingTheGapRecalculatesAndANonIntegerDoesNot) {
    TypeInto(Form->Edit3, "5");
    // Five percent is taken from each band edge separately: 1800 - 90 = 1710 and 2000 + 100 =
    // 2100. The same range must still stand after the faulty "5a".
    EXPECT_EQ(BandRow(0)[8], "1710 ... 2100");
    QTest::keyClicks(Form->Edit3, "a");
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
    EXPECT_EQ(Form->Edit3->Fault(), "'5a' is not a valid integer value");
    EXPECT_EQ(BandRow(0)[8], "1710 ... 2100");
}

TEST_F(RecalcTest, GapUnitChangesTheGuardRanges) {
    Form->ComboBox1->setFocus();
    QTest::keyClick(Form->ComboBox1, Qt::Key_Down);
    EXPECT_EQ(Form->ComboBox1->currentText(), "kHz");
    // The gap box still holds 3, now read as kHz and applied as a fixed distance: 1800 - 3 = 1797
    // and 2000 + 3 = 2003.
    EXPECT_EQ(BandRow(0)[8], "1797 ... 2003");
}

// The controls are named by pointers to members because the cases are built before any window
// exists; each test applies them to its own Form. gapUnit is the ComboBox1 index: 0 for percent, 1
// for kHz, -1 for no selection.
struct SpinCase {
    const char* name;
    TSpinButton* TForm1::*spin;
    bool up;
    TEdit* TForm1::*box;
    int gapUnit;
    const char* before;
    const char* after;
};

// GoogleTest finds this overload through the namespace of the argument type, so it has to stay
// beside SpinCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SpinCase& c, std::ostream* os) {
    *os << c.name;
}

class SpinButtonTest : public MainWindowTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinButtonTest, StepsItsBoxWithinItsLimits) {
    const SpinCase& c = GetParam();
    Form->ComboBox1->setCurrentIndex(c.gapUnit);
    (Form.get()->*c.box)->setText(c.before);
    // Setting the unit and the text can already run handlers, so the list is emptied to count only
    // errors from the click.
    Dialogs.Errors.clear();
    TSpinButton* spin = Form.get()->*c.spin;
    QTest::mouseClick(c.up ? spin->UpButton() : spin->DownButton(), Qt::LeftButton);
    EXPECT_EQ((Form.get()->*c.box)->text(), c.after);
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
    // After a click on the arrows the focus must be in the box they step.
    EXPECT_TRUE((Form.get()->*c.box)->hasFocus());
}

// SpinButton3 steps the IF by 1 and SpinButton1 by 10, and both may go below zero. The gap steps
// by 1 in percent and by 50 otherwise, and never below zero: a step that would cross it is
// dropped, not shortened, so 30 - 50 leaves 30. The case names become part of the test names, so
// they must be unique and free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Steps, SpinButtonTest,
    ::testing::Values(
        SpinCase{"IFInnerUp", &TForm1::SpinButton3, true, &TForm1::Edit1, 0, "8867", "8868"},
        SpinCase{"IFInnerDownBelowZero", &TForm1::SpinButton3, false, &TForm1::Edit1, 0, "0", "-1"},
        SpinCase{"IFOuterUp", &TForm1::SpinButton1, true, &TForm1::Edit1, 0, "8867", "8877"},
        SpinCase{"IFOuterDownToNegative", &TForm1::SpinButton1, false, &TForm1::Edit1, 0, "5",
                 "-5"},
        SpinCase{"GapPercentUp", &TForm1::SpinButton2, true, &TForm1::Edit3, 0, "3", "4"},
        SpinCase{"GapPercentDown", &TForm1::SpinButton2, false, &TForm1::Edit3, 0, "3", "2"},
        SpinCase{"GapPercentStopsAtZero", &TForm1::SpinButton2, false, &TForm1::Edit3, 0, "0", "0"},
        SpinCase{"GapKHzUp", &TForm1::SpinButton2, true, &TForm1::Edit3, 1, "75", "125"},
        SpinCase{"GapKHzDown", &TForm1::SpinButton2, false, &TForm1::Edit3, 1, "75", "25"},
        SpinCase{"GapKHzBelowAStepStays", &TForm1::SpinButton2, false, &TForm1::Edit3, 1, "30",
                 "30"},
        SpinCase{"GapNoUnitStepsLikeKHz", &TForm1::SpinButton2, true, &TForm1::Edit3, -1, "3",
                 "53"}),
    [](const ::testing::TestParamInfo<SpinCase>& info) { return std::string(info.param.name); });

// Unlike typing, a step needs a number to start from, so here the message does go to a dialog and
// the text is left as it was.
TEST_F(RecalcTest, SpinButtonOnANonIntegerShowsTheMessageAndLeavesTheBox) {
    Form->Edit1->setText("88x");
    Dialogs.Errors.clear();
    QTest::mouseClick(Form->SpinButton1->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Dialogs.Errors, QStringList{"'88x' is not a valid integer value"});
    EXPECT_EQ(Form->Edit1->text(), "88x");
}

TEST_F(RecalcTest, SpinningTheIFRecalculates) {
    QTest::mouseClick(Form->SpinButton1->DownButton(), Qt::LeftButton);
    // One outer step down gives 8867 - 10 = 8857, and 1800 + 8857 = 10657.
    EXPECT_EQ(BandRow(0)[4], "10657");
}

struct UpDownCase {
    const char* name;
    TUpDown* TForm1::*upDown;
    TEdit* TForm1::*box;
    bool up;
    const char* before;
    const char* after;
};

void PrintTo(const UpDownCase& c, std::ostream* os) {
    *os << c.name;
}

class UpDownTest : public MainWindowTest, public ::testing::WithParamInterface<UpDownCase> {};

TEST_P(UpDownTest, StepsWithinTwoToFifty) {
    const UpDownCase& c = GetParam();
    (Form.get()->*c.box)->setText(c.before);
    TUpDown* upDown = Form.get()->*c.upDown;
    QTest::mouseClick(c.up ? upDown->UpButton() : upDown->DownButton(), Qt::LeftButton);
    EXPECT_EQ((Form.get()->*c.box)->text(), c.after);
    // The control's own position must follow the text, or the next step would start from a stale
    // number.
    EXPECT_EQ(upDown->Position(), (Form.get()->*c.box)->text().toInt());
}

// Both orders are held between 2 and 50. A typed value is brought into that range before the step
// is applied: 70 counts as 50, and one step down gives 49.
INSTANTIATE_TEST_SUITE_P(
    Orders, UpDownTest,
    ::testing::Values(
        UpDownCase{"RXUp", &TForm1::UpDown1, &TForm1::Edit2, true, "15", "16"},
        UpDownCase{"RXStopsAtFifty", &TForm1::UpDown1, &TForm1::Edit2, true, "50", "50"},
        UpDownCase{"RXStopsAtTwo", &TForm1::UpDown1, &TForm1::Edit2, false, "2", "2"},
        UpDownCase{"TXDown", &TForm1::UpDown2, &TForm1::Edit4, false, "7", "6"},
        UpDownCase{"TXStopsAtFifty", &TForm1::UpDown2, &TForm1::Edit4, true, "50", "50"},
        UpDownCase{"TXStopsAtTwo", &TForm1::UpDown2, &TForm1::Edit4, false, "2", "2"},
        UpDownCase{"TypedAboveTheLimitCountsAsFifty", &TForm1::UpDown1, &TForm1::Edit2, false, "70",
                   "49"}),
    [](const ::testing::TestParamInfo<UpDownCase>& info) { return std::string(info.param.name); });

TEST_F(RecalcTest, OrdersTakePartInTheSearch) {
    TypeInto(Form->Edit4, "2");
    // Transmit products up to order 2 only: the order 7 and order 3 rows are gone.
    for (const TSpurListRow& row : ReportRows()) {
        // Edit4 limits the transmit order only, so receive rows may show higher orders and are
        // skipped.
        if (row[1] != "RX") {
            EXPECT_LE(std::stoi(row[4]), 2) << row[0];
        }
    }
    // Nine rows less the two dropped ones leave seven. The count also rules out an empty report,
    // for which the loop above would pass without checking anything.
    EXPECT_EQ(ReportRows().size(), 7u);
}

TEST_F(RecalcTest, WithoutAutoRecalcOnlyCalculateUpdatesTheResults) {
    // The box starts ticked, so this click turns automatic calculation off and brings up Button1.
    QTest::mouseClick(Form->RecalcCheckBox, Qt::LeftButton);
    EXPECT_FALSE(Form->RecalcCheckBox->isChecked());
    EXPECT_TRUE(Form->Button1->isVisible());
    const std::vector<TSpurListRow> before = ReportRows();

    TypeInto(Form->Edit1, "9000");
    // The band table still follows the IF at once; only the spur report waits for the button.
    EXPECT_EQ(BandRow(0)[4], "10800");
    EXPECT_EQ(ReportRows(), before);

    QTest::mouseClick(Form->Button1, Qt::LeftButton);
    EXPECT_NE(ReportRows(), before);
    const std::vector<TSpurListRow> calculated = ReportRows();

    QTest::mouseClick(Form->RecalcCheckBox, Qt::LeftButton);
    EXPECT_FALSE(Form->Button1->isVisible());
    // Turning automatic calculation back on must not alter a report that is already up to date
    // with the settings.
    EXPECT_EQ(ReportRows(), calculated);
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

TEST_F(RecalcTest, TickingABandRecalculatesWithTheNewSelection) {
    const QRect cell = Form->ListView1->visualRect(Form->ListView1->model()->index(0, 0));
    // The width of the tick box depends on the style, so the click point is worked out from it.
    // With a width of 13 the click lands 3 + 6 = 9 pixels from the cell's left edge, inside the
    // box.
    const int indicator = Form->style()->pixelMetric(QStyle::PM_IndicatorWidth);
    QTest::mouseClick(Form->ListView1->viewport(), Qt::LeftButton, {},
                      QPoint(cell.left() + 3 + indicator / 2, cell.center().y()));
    EXPECT_FALSE(Form->ListView1->Checked(0));
    EXPECT_FALSE(Plan()[0].Selected);
    EXPECT_EQ(ReportRows().size(), 8u);
    EXPECT_EQ(FirstBand(ReportRows()), "80");
}

TEST_F(RecalcTest, SpaceTicksTheFocusedRow) {
    // The click goes to a column away from the tick box, so it only moves the focus. Had it
    // toggled the tick as well, the space key would have put it back.
    ClickRow(1, 3);
    QTest::keyClick(Form->ListView1, Qt::Key_Space);
    EXPECT_FALSE(Plan()[1].Selected);
    EXPECT_EQ(ReportRows().size(), 8u);
}

TEST_F(RecalcTest, ShowAllSortAndViewRecalculateAtOnce) {
    QTest::mouseClick(Form->AllSpurCheckBox, Qt::LeftButton);
    EXPECT_EQ(ReportRows().size(), 13u);

    // A second click puts the option back, so the sort check starts from the usual nine rows
    // instead of thirteen.
    QTest::mouseClick(Form->AllSpurCheckBox, Qt::LeftButton);
    Form->SortComboBox->setFocus();
    QTest::keyClick(Form->SortComboBox, Qt::Key_Down);
    ASSERT_EQ(ReportRows().size(), 9u);
    // The new sort order puts the second harmonic of the IF first: 2 * 8.867 = 17.734.
    EXPECT_EQ(ReportRows()[0][2], "17.734");
    EXPECT_EQ(Form->ReportModel->Shade(0), 3);

    QTest::mouseClick(Form->RadioButton3, Qt::LeftButton);
    for (const TSpurListRow& row : ReportRows())
        EXPECT_NE(row[1], "RX");
    QTest::mouseClick(Form->RadioButton2, Qt::LeftButton);
    for (const TSpurListRow& row : ReportRows())
        EXPECT_NE(row[1], "TX");
}

TEST_F(RecalcTest, ChartPageGetsItsRowsWhenShown) {
    Form->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(Calculated().Chart.ChartSpan, 3431);
    EXPECT_EQ(Calculated().Chart.ChartLeadIn, 840);
    // This must stop the test on a mismatch, since the checks below read row 8, the last of nine.
    ASSERT_EQ(Form->ListView3->rowCount(), 9);
    EXPECT_EQ(Form->ListView3->Caption(8), "10");
    EXPECT_EQ(Form->ListView3->Data(8), 8);
}

TEST_F(RecalcTest, ReportFollowsTheUsersDecimalSeparator) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Form->Button1Click();
    // The default locale is global to the process. It is restored before the first assertion,
    // because a failing ASSERT returns at once and would leave later tests with decimal commas.
    QLocale::setDefault(QLocale::c());
    ASSERT_FALSE(ReportRows().empty());
    EXPECT_EQ(ReportRows()[0][2], "1,970");
    EXPECT_EQ(ReportRows()[0][6], "10*1,970-10,837");
}

// One change, one pass from the change to the redraw: whether the window draws its own edit or
// follows the document's notice of it, the report is filled once.
struct TRedrawCase {
    const char* Name;
    // Prepare may be null when the starting state will do. Both members are plain function
    // pointers, so the lambdas cannot capture anything and get what they need as arguments.
    void (*Prepare)(TForm1& form, TFakeDialogs& dialogs, const QString& folder);
    void (*Act)(TForm1& form);
};

class RedrawOnce : public MainWindowTest, public ::testing::WithParamInterface<TRedrawCase> {};

TEST_P(RedrawOnce, EachChangeFillsTheReportOnce) {
    if (GetParam().Prepare)
        GetParam().Prepare(*Form, Dialogs, Folder.path());
    // The spy is created after Prepare, so fills caused by the setup are not counted. Each
    // modelReset stands for one filling of the report.
    const QSignalSpy fills(Form->ReportModel, &QAbstractItemModel::modelReset);
    GetParam().Act(*Form);
    EXPECT_TRUE(Dialogs.Errors.isEmpty()) << Dialogs.Errors.join('\n').toStdString();
    EXPECT_EQ(fills.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RedrawOnce,
    ::testing::Values(
        TRedrawCase{"IFKeystroke", nullptr,
                    [](TForm1& form) {
                        form.Edit1->setFocus();
                        // Selecting the fourth digit lets a single key replace it, turning 8867
                        // into 8868 in one change. Deleting and retyping would be two changes and
                        // two fills.
                        form.Edit1->setSelection(3, 1);
                        QTest::keyClick(form.Edit1, Qt::Key_8);
                    }},
        TRedrawCase{"Tick", nullptr,
                    [](TForm1& form) {
                        QAbstractItemModel* rows = form.ListView1->model();
                        // Changing the check state and running the click handler together make up
                        // one tick, so the two calls may cause only one fill between them.
                        rows->setData(rows->index(4, 0), Qt::Unchecked, Qt::CheckStateRole);
                        form.ListView1Click();
                    }},
        TRedrawCase{"Scheme",
                    [](TForm1& form, TFakeDialogs&, const QString&) {
                        form.ListView1->selectRow(4);
                        // The menu is never opened on screen, so its popup handler is called by
                        // hand before one of its actions is triggered.
                        form.PopupMenu1Popup();
                    },
                    [](TForm1& form) { form.trVFO1->trigger(); }},
        TRedrawCase{"Delete",
                    [](TForm1& form, TFakeDialogs& dialogs, const QString&) {
                        form.ListView1->selectRow(2);
                        form.PopupMenu1Popup();
                        dialogs.ConfirmAnswers = {true};
                    },
                    [](TForm1& form) { form.Delete1->trigger(); }},
        TRedrawCase{"Undo",
                    [](TForm1& form, TFakeDialogs& dialogs, const QString&) {
                        form.ListView1->selectRow(2);
                        form.PopupMenu1Popup();
                        dialogs.ConfirmAnswers = {true};
                        // The deletion belongs to the setup, so that only the fill caused by
                        // undoing it is counted.
                        form.Delete1->trigger();
                    },
                    [](TForm1& form) { form.Undo1->trigger(); }},
        TRedrawCase{"Add",
                    [](TForm1&, TFakeDialogs& dialogs, const QString&) {
                        dialogs.BandAnswers.push_back({"60", "5351", "5367"});
                    },
                    [](TForm1& form) { form.Add1->trigger(); }},
        TRedrawCase{"Load",
                    [](TForm1& form, TFakeDialogs& dialogs, const QString& folder) {
                        // The same path is queued twice: saving takes the first answer and creates
                        // the file, and loading takes the second.
                        dialogs.FileNames = {folder + "/plan.ifm", folder + "/plan.ifm"};
                        form.Save1->trigger();
                    },
                    [](TForm1& form) { form.Load1->trigger(); }},
        TRedrawCase{"UndoTyping",
                    [](TForm1& form, TFakeDialogs&, const QString&) {
                        form.Edit1->setFocus();
                        form.Edit1->setSelection(3, 1);
                        QTest::keyClick(form.Edit1, Qt::Key_8);
                    },
                    [](TForm1& form) { form.Undo1->trigger(); }},
        TRedrawCase{"MixerTable", nullptr, [](TForm1& form) { form.SetMixer(PublishedMixer()); }},
        TRedrawCase{"View", nullptr,
                    [](TForm1& form) { QTest::mouseClick(form.RadioButton2, Qt::LeftButton); }},
        TRedrawCase{"ShowAll", nullptr,
                    [](TForm1& form) { QTest::mouseClick(form.AllSpurCheckBox, Qt::LeftButton); }}),
    [](const ::testing::TestParamInfo<TRedrawCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace tarnwick::testing
