/*
 * Runs user actions on the main window and checks that undo and redo bring back exactly what it
 * showed before and after. Shown() takes a snapshot of plan, settings, rows and report; the
 * UndoStep suite compares snapshots round one action, with the history cleared just before so that
 * one step is expected. Further tests cover runs of typing, a dropped redo and a step that cannot
 * be put back. The PlanChange suite leaves the window out and checks the record behind a step on
 * small plans spelled as letters.
 */
#include "MainWindowFixture.h"
#include "TUpDown.h"
#include "workset/PlanChange.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QToolButton>

#include <functional>

namespace tarnwick::testing {
namespace {

// Everything a step may change, as the window shows it.
struct TShownState {
    TBands bands;
    QStringList settings; // IF, RX order, TX order, gap unit, gap
    std::vector<QStringList> rows;
    std::vector<TSpurListRow> report;
    bool operator==(const TShownState&) const = default;
};

// The using declarations make these fixture members public, since the lambdas of the step table
// are not members and reach them through an UndoTest reference.
class UndoTest : public MainWindowTest {
  public:
    // For the actions of the step table.
    using MainWindowTest::ClickRow;
    using MainWindowTest::Document;
    using MainWindowTest::PathOf;
    using MainWindowTest::TypeInto;

  protected:
    // Reads settings from the boxes, not from the document, so a step that restored the data
    // without refreshing the window shows up as a difference. Inside the class Plan() is the
    // fixture's method, not the function further down that takes letters.
    TShownState Shown() const {
        TShownState shown{Plan(),
                          {Form->Edit1->text(), Form->Edit2->text(), Form->Edit4->text(),
                           Form->ComboBox1->currentText(), Form->Edit3->text()},
                          {},
                          ReportRows()};
        for (int row = 0; row < Form->ListView1->rowCount(); ++row)
            shown.rows.push_back(BandRow(row));
        return shown;
    }

    void PressUndo() { QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier); }
    void PressRedo() {
        QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // The bytes of every file in the window's folder.
    std::map<QString, QByteArray> Files() const {
        // Keyed by name, so a file that appears, vanishes or changes makes two results differ.
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(Folder.path()).entryList(QDir::Files)) {
            QFile file(PathOf(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            files[name] = file.readAll();
        }
        return files;
    }
};

TEST_F(UndoTest, StartsWithNothingToUndoAndTheItemsOnTopOfTheBandMenu) {
    EXPECT_FALSE(Form->Undo1->isEnabled());
    EXPECT_FALSE(Form->Redo1->isEnabled());
    const QList<QAction*> items = Form->PopupMenu1->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items[0], Form->Undo1);
    EXPECT_EQ(items[1], Form->Redo1);
    EXPECT_TRUE(items[2]->isSeparator());
}

// One user action each, run on the window as it starts (the built-in plan), after what
// prepare does without recording it.
struct StepCase {
    using TAction = std::function<void(UndoTest&, TForm1&, TFakeDialogs&)>;
    const char* name;
    TAction act;
    // The whole text of the menu item; the expected redo text is made from it by putting Redo for
    // Undo.
    const char* undoText;
    TAction prepare = [](UndoTest&, TForm1&, TFakeDialogs&) {};
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class UndoStep : public UndoTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(UndoStep, UndoRestoresTheStateBeforeAndRedoTheStateAfter) {
    GetParam().prepare(*this, *Form, Dialogs);
    // Clears what prepare recorded, or the count of one step below would fail.
    Document.ClearHistory();
    const TShownState before = Shown();
    GetParam().act(*this, *Form, Dialogs);
    const TShownState after = Shown();
    // Taken after the action, so what is checked is that undo and redo themselves leave the folder
    // alone.
    const auto files = Files();
    // Without a visible change the comparisons below would hold even if undo did nothing.
    ASSERT_NE(after, before);
    EXPECT_EQ(static_cast<int>(Document.History().Count()), 1);
    EXPECT_EQ(Form->Undo1->text(), GetParam().undoText);

    // Goes back and forth twice by different routes: Ctrl+Z and Ctrl+Shift+Z, then the menu item
    // and Ctrl+Y.
    PressUndo();
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Form->Redo1->text(), QString(GetParam().undoText).replace("Undo", "Redo"));
    PressRedo();
    EXPECT_EQ(Shown(), after);
    Form->Undo1->trigger();
    EXPECT_EQ(Shown(), before);
    QTest::keyClick(Form.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Shown(), after);
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
    EXPECT_EQ(Files(), files);
}

// The text of a step varies: a change of one band adds the band's name, and Edit takes the new
// name 40m, not the old 40. Move, the loads and the settings carry the action or the setting
// alone.
INSTANTIATE_TEST_SUITE_P(
    Actions, UndoStep,
    ::testing::Values(
        StepCase{"Tick",
                 [](UndoTest&, TForm1& form, TFakeDialogs&) {
                     const QRect cell =
                         form.ListView1->visualRect(form.ListView1->model()->index(1, 0));
                     // Aims at the middle of the check box: 3 pixels in from the cell's left edge
                     // plus half the indicator's width.
                     const int indicator = form.style()->pixelMetric(QStyle::PM_IndicatorWidth);
                     QTest::mouseClick(form.ListView1->viewport(), Qt::LeftButton, {},
                                       QPoint(cell.left() + 3 + indicator / 2, cell.center().y()));
                 },
                 "Undo Tick \"80\""},
        StepCase{"Add",
                 [](UndoTest&, TForm1& form, TFakeDialogs& dialogs) {
                     dialogs.BandAnswers.push_back({"6m", "50000", "54000"});
                     form.Add1->trigger();
                 },
                 "Undo Add \"6m\""},
        StepCase{"Edit",
                 [](UndoTest& test, TForm1& form, TFakeDialogs& dialogs) {
                     test.ClickRow(2);
                     dialogs.BandAnswers.push_back({"40m", "7000", "7300"});
                     form.Edit5->trigger();
                 },
                 "Undo Edit \"40m\""},
        StepCase{"Delete",
                 [](UndoTest& test, TForm1& form, TFakeDialogs& dialogs) {
                     test.ClickRow(2);
                     dialogs.ConfirmAnswers.push_back(true);
                     form.Delete1->trigger();
                 },
                 "Undo Delete \"40\""},
        StepCase{"Move",
                 [](UndoTest& test, TForm1& form, TFakeDialogs&) {
                     test.ClickRow(0);
                     // The drag is played by calling its handlers: row 0 is selected, picked up
                     // and dropped at 6.
                     form.ListView1->OnStartDrag();
                     form.ListView1->OnDragDrop(6);
                 },
                 "Undo Move"},
        StepCase{"Scheme",
                 [](UndoTest& test, TForm1& form, TFakeDialogs&) {
                     test.ClickRow(0);
                     form.trVFO3->trigger();
                 },
                 "Undo Scheme \"160\""},
        StepCase{
            "LoadDefaultFromTheFile",
            [](UndoTest&, TForm1& form, TFakeDialogs&) { form.LoadDefault1->trigger(); },
            "Undo Load Default",
            [](UndoTest& test, TForm1& form, TFakeDialogs&) { test.TypeInto(form.Edit1, "9000"); }},
        StepCase{"LoadDefaultWithoutTheFile",
                 [](UndoTest&, TForm1& form, TFakeDialogs&) { form.LoadDefault1->trigger(); },
                 "Undo Load Default",
                 [](UndoTest& test, TForm1& form, TFakeDialogs&) {
                     test.TypeInto(form.Edit1, "9000");
                     test.Document.Change({}, TStepNaming::Action, [](TWorkingSet& work) {
                         work.DeleteBand(work.Bands().size() - 1);
                     });
                     // With the file gone, Load Default has to do without it, and undo must still
                     // return to IF 9000 and the shorter plan.
                     QFile::remove(test.PathOf("default.ifm"));
                 }},
        StepCase{
            "LoadOfAMistypedName",
            [](UndoTest& test, TForm1& form, TFakeDialogs& dialogs) {
                // Nothing here creates a file of this name. The load empties the plan all the
                // same, so the undo has ten bands to bring back.
                dialogs.FileNames.push_back(test.PathOf("defualt.ifm"));
                form.Load1->trigger();
                EXPECT_TRUE(form.WorkingSet().Bands().empty());
            },
            "Undo Load",
            [](UndoTest& test, TForm1& form, TFakeDialogs&) { test.TypeInto(form.Edit3, "5"); }},
        StepCase{"RunOfTypingInTheIFBox",
                 [](UndoTest& test, TForm1& form, TFakeDialogs&) {
                     // Four keys, each giving a readable number, still have to make one step.
                     test.TypeInto(form.Edit1, "9000");
                     EXPECT_EQ(form.Edit1->text(), "9000");
                 },
                 "Undo IF"},
        StepCase{
            "GapTypedThroughANonInteger",
            [](UndoTest& test, TForm1& form, TFakeDialogs&) { test.TypeInto(form.Edit3, "-50"); },
            "Undo Band Gap"},
        StepCase{"OrderArrow",
                 [](UndoTest&, TForm1& form, TFakeDialogs&) {
                     QTest::mouseClick(form.UpDown2->DownButton(), Qt::LeftButton);
                 },
                 "Undo Max TX order"},
        StepCase{"GapUnit",
                 [](UndoTest&, TForm1& form, TFakeDialogs&) {
                     form.ComboBox1->setFocus();
                     QTest::keyClick(form.ComboBox1, Qt::Key_Down);
                 },
                 "Undo Gap unit"}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(UndoTest, UndoOfADeleteShowsTheBandSelectedAgain) {
    ClickRow(2);
    Dialogs.ConfirmAnswers.push_back(true);
    Form->Delete1->trigger();
    Form->Undo1->trigger();
    // Nothing clicks the row after the undo; the selection comes from the undo itself.
    EXPECT_EQ(Form->ListView1->SelectedRow(), 2);
    EXPECT_EQ(Form->ListView1->Caption(2), "40");
}

TEST_F(UndoTest, UndoInTheMiddleOfTypingTakesBackTheWholeRunAndRecalculatesAsTypingDoes) {
    const TShownState before = Shown();
    TypeInto(Form->Edit1, "9000");
    const TShownState typed = Shown();
    // A line edit has an undo of its own for Ctrl+Z, so the next key proves something just while
    // the box has the focus.
    ASSERT_TRUE(Form->Edit1->hasFocus());
    // Pressed in the box, the key undoes the window's step, not the box's last character.
    QTest::keyClick(Form->Edit1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Form->Edit1->text(), "8867");
    EXPECT_EQ(Shown(), before);
    PressRedo();
    EXPECT_EQ(Shown(), typed);

    // Typing on after leaving the box is a step of its own.
    Form->Edit4->setFocus();
    Form->Edit1->setFocus();
    QTest::keyClick(Form->Edit1, Qt::Key_Backspace);
    // The run brought back by the redo and the Backspace, which counts apart because the focus
    // left the box in between.
    EXPECT_EQ(static_cast<int>(Document.History().Count()), 2);
    PressUndo();
    EXPECT_EQ(Shown(), typed);
}

TEST_F(UndoTest, TypingBackToTheStartLeavesNoStep) {
    Form->Edit3->setFocus();
    // The caret goes behind the 3 without selecting it, so the text becomes 30 and then 3 again.
    // The run ends where it began, and no step is left of it.
    Form->Edit3->end(false);
    QTest::keyClick(Form->Edit3, Qt::Key_0);
    QTest::keyClick(Form->Edit3, Qt::Key_Backspace);
    EXPECT_EQ(Form->Edit3->text(), "3");
    EXPECT_EQ(static_cast<int>(Document.History().Count()), 0);
}

TEST_F(UndoTest, ANewActionAfterAnUndoDropsTheRedo) {
    TypeInto(Form->Edit1, "9000");
    Form->Undo1->trigger();
    ClickRow(0);
    Form->trVFO3->trigger();
    EXPECT_FALSE(Form->Redo1->isEnabled());
    EXPECT_EQ(Form->Undo1->text(), "Undo Scheme \"160\"");
}

// The change kept by a step is the one run of bands that differs, and it turns either plan
// into the other.
struct ChangeCase {
    const char* name;
    const char* before;
    const char* after;
    // Index of the first band that differs, then how many bands the change takes out of the old
    // plan and puts in from the new one.
    std::size_t first, removed, inserted;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class PlanChange : public ::testing::TestWithParam<ChangeCase> {};

// Makes one band per letter, alike but for the name and the flag, which is true for lower case. So
// c and C are different bands, while two B are equal.
TBands Plan(const std::string& names) {
    TBands bands;
    for (const char name : names)
        AddBand(bands, std::string(1, name), name >= 'a', 1000, 2000, trLOminusRF);
    return bands;
}

TEST_P(PlanChange, KeepsOnlyTheDifferingRunAndReplaysBothWays) {
    const ChangeCase& c = GetParam();
    const TBands before = Plan(c.before);
    const TBands after = Plan(c.after);
    const TPlanChange change = MakePlanChange(before, after, {}, {});
    EXPECT_EQ(change.First, c.first);
    EXPECT_EQ(change.Before.size(), c.removed);
    EXPECT_EQ(change.After.size(), c.inserted);

    TBands plan = before;
    // Forward, the old run is taken out and the new one put in; backward the two change places.
    // First serves both ways, because the bands in front of it are the same in both plans.
    ReplaceBands(plan, change.First, change.Before.size(), change.After);
    EXPECT_EQ(plan, after);
    ReplaceBands(plan, change.First, change.After.size(), change.Before);
    EXPECT_EQ(plan, before);
}

// Equal bands are matched from the front first and then from the back. ABBC to ABC shares AB in
// front and C behind, so the second B goes, at index 2. ABCDE to BCDAE shares just the E, so four
// bands replace four. With nothing changed First is the length of the plan, 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanChange,
    ::testing::Values(ChangeCase{"Nothing", "ABC", "ABC", 3, 0, 0},
                      ChangeCase{"OneBandInTheMiddle", "ABCDE", "ABcDE", 2, 1, 1},
                      ChangeCase{"AddedAtTheEnd", "ABC", "ABCD", 3, 0, 1},
                      ChangeCase{"DeletedAtTheStart", "ABC", "BC", 0, 1, 0},
                      ChangeCase{"DeletedOfTwoAlike", "ABBC", "ABC", 2, 1, 0},
                      ChangeCase{"MovedDown", "ABCDE", "BCDAE", 0, 4, 4},
                      ChangeCase{"AllReplaced", "ABC", "", 0, 3, 0},
                      ChangeCase{"FromNothing", "", "XY", 0, 0, 2}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST(PlanChangeFields, DerivedFieldsAreNoChange) {
    TBands before = Plan("AB");
    TBands after = before;
    // Differences in these two fields are ignored; were they compared, a recalculation alone would
    // look like a change.
    after[1].GuardMin = 5;
    after[1].Feasible = true;
    EXPECT_FALSE(MakePlanChange(before, after, {}, {}).ChangesAnything());
    TPlanState typed;
    typed.Settings.IFKHz = 9000;
    EXPECT_TRUE(MakePlanChange(before, after, {}, typed).ChangesAnything());
}

// A step that cannot be put back is reported, and the history behind it, which no longer
// fits the plan, cleared.
TEST_F(UndoTest, AStepThatCannotBePutBackIsReportedAndTheHistoryCleared) {
    ClickRow(2);
    Dialogs.ConfirmAnswers.push_back(true);
    Form->Delete1->trigger();
    // A change no step records leaves the deleted band's place outside the plan.
    Document.Edit([](TWorkingSet& work) { work.SetBands({}); });
    // The step wants to put a band back at index 2 of a plan that is now empty.
    Form->Undo1->trigger();
    EXPECT_EQ(Dialogs.Errors, QStringList{"Range check error"});
    EXPECT_FALSE(Form->Undo1->isEnabled());
    EXPECT_FALSE(Form->Redo1->isEnabled());
    // The failed undo leaves the plan as it found it.
    EXPECT_TRUE(Plan().empty());
}

} // namespace
} // namespace tarnwick::testing
