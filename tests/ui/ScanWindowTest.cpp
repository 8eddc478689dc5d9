// The Scan IF window itself and its opening beside the main window.
#include "ControlPlace.h"
#include "ScanWindowFixture.h"
#include "TUpDown.h"
#include "engine/Error.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>

#include <optional>

namespace tarnwick::testing {
namespace {

TEST_F(ScanWindowTest, CreatedHiddenAsAToolWindowOfTheMainWindow) {
    ASSERT_NE(Scan(), nullptr);
    EXPECT_TRUE(Scan()->isHidden());
    EXPECT_EQ(Scan()->parentWidget(), Form.get());
    EXPECT_TRUE(Scan()->isWindow());
    const Qt::WindowFlags flags = Scan()->windowFlags();
    // The window type is a value spread over several bits, some of them shared between types. It
    // has to be compared under the mask, as testing for Qt::Tool alone would also accept types
    // that share a bit with it.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Scan()->windowTitle(), "Scan IF");
    EXPECT_EQ(Scan()->size(), QSize(192, 539));
    EXPECT_EQ(Scan()->font().pixelSize(), 11);
}

TEST_F(ScanWindowTest, ShrinksNoFurtherThan200By400OuterPixelsNorBelowItsLayoutWidth) {
    Open();
    // Asks for far less than is allowed, so the size that results is the minimum itself.
    Scan()->resize(1, 1);
    const QSize frame = Scan()->frameGeometry().size() - Scan()->size();
    EXPECT_EQ(Scan()->frameGeometry().height(), 400);
    // The limits apply to the outer size, so the frame comes off the width. Without a frame this
    // gives min(192, 200) = 192, and with 16 pixels of frame it gives 184.
    EXPECT_EQ(Scan()->width(), std::min(192, 200 - frame.width()));
}

TEST_F(ScanWindowTest, ResultsListGrowsInBothDirections) {
    Open();
    // Both sides grow by 100 from 192 by 539. The list takes up the whole gain, from 176 by 352 to
    // 276 by 452, while the button above it keeps its place and size.
    Scan()->resize(292, 639);
    EXPECT_EQ(Scan()->ListView1->geometry(), QRect(8, 179, 276, 452));
    EXPECT_EQ(Scan()->Button1->geometry(), QRect(8, 148, 176, 25));
}

TEST_F(ScanWindowTest, ResultsListColumnsAndLook) {
    const TVirtualListView* list = Scan()->ListView1;
    ASSERT_EQ(list->model()->columnCount(), 2);
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(), "Quality");
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(), "Freq");
    EXPECT_TRUE(
        list->model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString().contains("MHz"));
    EXPECT_EQ(list->columnWidth(0), 60);
    // The first column keeps its 60 pixels and "Freq" fills the rest, so a wider window gives its
    // room to the frequency ranges.
    EXPECT_TRUE(list->horizontalHeader()->stretchLastSection());
    EXPECT_FALSE(list->showGrid());
    EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(list->rowCount(), 0);
}

using Place = TControlPlace<TForm3>;

class ScanWindowLayout : public ScanWindowTest, public ::testing::WithParamInterface<Place> {};

// Runs once for each control in the table below, on a window that has not been opened. The range
// boxes are therefore still empty.
TEST_P(ScanWindowLayout, ControlSitsAtItsPlaceWithItsText) {
    ExpectAtPlaceWithText(*Scan(), GetParam());
}

// Wraps a member of TForm3 in a lambda without captures, so the table can name controls before a
// window exists. The test later applies it to its own window.
#define CONTROL(name) [](TForm3& f) -> QWidget* { return f.name; }

// A width and height of 0 are not sizes to be met: Panel1 is listed with 0 but is 194 wide in the
// strip test below. The up-down controls touch their boxes, as 120 + 49 and 119 + 50 both give
// 169. A box that is moved or widened has to take its up-down control along.
INSTANTIATE_TEST_SUITE_P(
    Controls, ScanWindowLayout,
    ::testing::Values(Place{"Label1", CONTROL(Label1), {8, 11, 0, 0}, "IF Freq Start, kHz"},
                      Place{"Edit1", CONTROL(Edit1), {102, 8, 83, 21}, ""},
                      Place{"Label2", CONTROL(Label2), {8, 35, 0, 0}, "IF Freq Stop, kHz"},
                      Place{"Edit2", CONTROL(Edit2), {102, 32, 83, 21}, ""},
                      Place{"Label3", CONTROL(Label3), {9, 59, 0, 0}, "Max RX product order"},
                      Place{"Edit3", CONTROL(Edit3), {120, 56, 49, 21}, "15"},
                      Place{"UpDown1", CONTROL(UpDown1), {169, 56, 16, 21}, ""},
                      Place{"Label4", CONTROL(Label4), {9, 83, 0, 0}, "Max TX product order"},
                      Place{"Edit4", CONTROL(Edit4), {119, 80, 50, 21}, "7"},
                      Place{"UpDown2", CONTROL(UpDown2), {169, 80, 16, 21}, ""},
                      Place{"Label5", CONTROL(Label5), {8, 109, 0, 0}, "Check for"},
                      Place{"RadioButton1", CONTROL(RadioButton1), {60, 108, 54, 17}, "RX+TX"},
                      Place{"RadioButton2", CONTROL(RadioButton2), {115, 108, 36, 17}, "RX"},
                      Place{"RadioButton3", CONTROL(RadioButton3), {152, 108, 32, 17}, "TX"},
                      // As wide as its five buttons need.
                      Place{"Panel1", CONTROL(Panel1), {0, 128, 0, 0}, ""},
                      Place{"Label6", CONTROL(Label6), {8, 129, 0, 0}, "Weight by"},
                      Place{"Button1", CONTROL(Button1), {8, 148, 176, 25}, "Go!"},
                      Place{"ListView1", CONTROL(ListView1), {8, 179, 176, 352}, ""}),
    ControlPlaceName<TForm3>);

// Without a table the weightings that need one are there, disabled: the five sit in one row right
// of the caption, in their order, each as wide as its caption.
// Without a mixer table the strip holds Order and Count within its width, as the window was laid
// out; the weightings that need a table show only with one.
TEST_F(ScanWindowTest, WeightByButtonsSitInOneRowThoseNeedingATableShownWithOneOnly) {
    // Listed from left to right, in step with the captions. The loop relies on this order, both
    // for the overlap check and for treating index 2 and above as the weightings that need a
    // table.
    const QRadioButton* buttons[] = {Scan()->RadioButton4, Scan()->RadioButton5,
                                     Scan()->RadioButton6, Scan()->RadioButton7,
                                     Scan()->RadioButton8};
    const QStringList captions{"Order", "Count", "Level", "Filter poles", "Shortfall"};
    // Holds the right edge of the last control seen, starting with the caption. Each visible
    // button has to begin beyond it, which checks the order and the absence of overlap together.
    int right = Scan()->Label6->geometry().right();
    for (int i = 0; i < 5; ++i) {
        const QRadioButton* button = buttons[i];
        EXPECT_EQ(button->text(), captions[i]);
        // isHidden() tells whether the button itself was hidden. isVisible() would be false for
        // all five, as the window has not been opened here.
        EXPECT_EQ(button->isHidden(), i >= 2) << captions[i].toStdString();
        EXPECT_EQ(button->isEnabled(), i < 2) << captions[i].toStdString();
        if (i >= 2)
            continue;
        EXPECT_EQ(button->geometry().top(), 0) << captions[i].toStdString();
        EXPECT_GT(button->geometry().left(), right) << captions[i].toStdString();
        right = button->geometry().right();
    }
    // The last visible button has to end within the strip of 194 pixels, and the window has to
    // keep its width of 192 in spite of the hidden buttons.
    EXPECT_LT(right, 194);
    EXPECT_EQ(Scan()->Panel1->width(), 194);
    EXPECT_EQ(Scan()->width(), 192);
}

TEST_F(ScanWindowTest, PanelIsBorderlessAndHoldsTheWeightByGroup) {
    EXPECT_EQ(Scan()->Panel1->frameShape(), QFrame::NoFrame);
    // Qt makes radio buttons exclusive among the children of one parent. Having Panel1 as parent
    // is what keeps Order and Count apart from RX+TX, RX and TX.
    EXPECT_EQ(Scan()->RadioButton4->parentWidget(), Scan()->Panel1);
    EXPECT_EQ(Scan()->RadioButton5->parentWidget(), Scan()->Panel1);
}

// Which of RadioButton1..5 are checked, as a string of 0s and 1s.
std::string Checked(const TForm3& f) {
    // The first three digits are the Check for group and the last two the Weight by group, so
    // "10010" means RX+TX with Order. A sound state has a single 1 in each part.
    std::string checked;
    for (const QRadioButton* button :
         {f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton4, f.RadioButton5})
        checked += button->isChecked() ? '1' : '0';
    return checked;
}

TEST_F(ScanWindowTest, CheckForAndWeightByAreSeparateRadioGroups) {
    Open();
    EXPECT_EQ(Checked(*Scan()), "10010");
    // The clicks build on each other: each row gives the state after its click, starting from the
    // row before. From "10001", RadioButton3 gives "00101", where the first group moves and the
    // second stays. Clicking a button that is already checked leaves the state alone.
    const std::pair<QRadioButton * TForm3::*, const char*> clicks[] = {
        {&TForm3::RadioButton1, "10010"}, {&TForm3::RadioButton5, "10001"},
        {&TForm3::RadioButton3, "00101"}, {&TForm3::RadioButton3, "00101"},
        {&TForm3::RadioButton4, "00110"}, {&TForm3::RadioButton2, "01010"},
        {&TForm3::RadioButton4, "01010"},
    };
    for (const auto& [button, after] : clicks) {
        QTest::mouseClick(Scan()->*button, Qt::LeftButton);
        EXPECT_EQ(Checked(*Scan()), after) << (Scan()->*button)->text().toStdString();
    }
}

// The Scan IF window is the main window's child: its buttons must not join the View group.
TEST_F(ScanWindowTest, MainWindowsViewButtonsStayAGroupOfTheirOwn) {
    Open();
    const auto view = [this] {
        return std::string{Form->RadioButton1->isChecked() ? '1' : '0',
                           Form->RadioButton2->isChecked() ? '1' : '0',
                           Form->RadioButton3->isChecked() ? '1' : '0'};
    };
    QTest::mouseClick(Form->RadioButton1, Qt::LeftButton);
    EXPECT_EQ(view(), "100");
    // The view is also a source for Check for, but only as the window opens. Changing it while the
    // window is shown must leave "10010" as it is.
    EXPECT_EQ(Checked(*Scan()), "10010");
    QTest::mouseClick(Form->RadioButton3, Qt::LeftButton);
    EXPECT_EQ(view(), "001");
    EXPECT_EQ(Checked(*Scan()), "10010");
    QTest::mouseClick(Scan()->RadioButton2, Qt::LeftButton);
    QTest::mouseClick(Scan()->RadioButton5, Qt::LeftButton);
    // The opposite direction: clicks in the Scan IF window must not uncheck the view chosen in the
    // main window.
    EXPECT_EQ(view(), "001");
    QTest::mouseClick(Form->RadioButton3, Qt::LeftButton);
    EXPECT_EQ(view(), "001");
    EXPECT_EQ(Checked(*Scan()), "01001");
}

TEST_F(ScanWindowTest, KeyboardOrderEndsWithTheWeightByStrip) {
    TForm3& f = *Scan();
    // The Weight by buttons come last although their strip lies above Button1, so the order is not
    // simply top to bottom.
    const std::vector<QWidget*> expected{f.Edit1,        f.Edit2,   f.Edit3,        f.UpDown1,
                                         f.Edit4,        f.UpDown2, f.RadioButton1, f.RadioButton2,
                                         f.RadioButton3, f.Button1, f.ListView1,    f.RadioButton4,
                                         f.RadioButton5};
    std::vector<QWidget*> order;
    QWidget* widget = f.Edit1;
    // The focus chain is a ring that also holds labels, panels and other widgets, so those not
    // expected are passed over. The walk ends when it is back at Edit1. The limit of 1000 steps
    // keeps a chain that never returns there from hanging the test.
    for (int step = 0; step < 1000; ++step) {
        if (std::find(expected.begin(), expected.end(), widget) != expected.end())
            order.push_back(widget);
        widget = widget->nextInFocusChain();
        if (widget == f.Edit1)
            break;
    }
    EXPECT_EQ(order, expected);
}

TEST_F(ScanWindowTest, ClosingOnlyHidesAndKeepsTheBoxes) {
    Open();
    SetRange("1000", "2000");
    // A QPointer turns null when its object is deleted, so the check after close() can detect a
    // destroyed window without touching it.
    const QPointer<TForm3> window = Scan();
    EXPECT_TRUE(Scan()->close());
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(Scan()->isHidden());
    EXPECT_EQ(Scan()->Edit1->text(), "1000");
    EXPECT_EQ(Scan()->Edit2->text(), "2000");
    EXPECT_TRUE(Form->isVisible());
}

// Opening

TEST_F(ScanWindowTest, FirstOpeningSeedsFromTheMainWindow) {
    Open();
    EXPECT_TRUE(Scan()->isVisible());
    // The range is the main window's IF of 8867 with 500 kHz on either side: 8367 to 9367.
    EXPECT_EQ(Scan()->Edit1->text(), "8367");
    EXPECT_EQ(Scan()->Edit2->text(), "9367");
    EXPECT_EQ(Scan()->Edit3->text(), "15");
    EXPECT_EQ(Scan()->Edit4->text(), "7");
    EXPECT_TRUE(Scan()->RadioButton1->isChecked());
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

// Pairs a view button of the main window with the Check for button that has to be checked after
// seeding. They are pointers to members of two different classes, so the two cannot be swapped by
// mistake.
struct ViewCase {
    const char* name;
    QRadioButton* TForm1::*view;
    QRadioButton* TForm3::*checkFor;
};

void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.name;
}

class SeedingTest : public ScanWindowTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(SeedingTest, OrdersAndViewComeFromTheMainWindow) {
    // Everything is set before Open(), because the first opening is the moment at which these
    // values are taken over.
    Form->UpDown1->SetPosition(23);
    Form->UpDown2->SetPosition(4);
    Form->Edit1->setText("-120");
    QTest::mouseClick(Form.get()->*GetParam().view, Qt::LeftButton);
    Open();
    // The range is worked out with sign: -120 - 500 = -620 and -120 + 500 = 380. It may pass
    // through zero.
    EXPECT_EQ(Scan()->Edit1->text(), "-620");
    EXPECT_EQ(Scan()->Edit2->text(), "380");
    EXPECT_EQ(Scan()->UpDown1->Position(), 23);
    EXPECT_EQ(Scan()->UpDown2->Position(), 4);
    EXPECT_TRUE((Scan()->*GetParam().checkFor)->isChecked());
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Views, SeedingTest,
    ::testing::Values(ViewCase{"RXTX", &TForm1::RadioButton1, &TForm3::RadioButton1},
                      ViewCase{"RX", &TForm1::RadioButton2, &TForm3::RadioButton2},
                      ViewCase{"TX", &TForm1::RadioButton3, &TForm3::RadioButton3}),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

TEST_F(ScanWindowTest, ReopeningKeepsTheUsersSettings) {
    Open();
    SetRange("1000", "2000");
    Scan()->UpDown1->SetPosition(30);
    QTest::mouseClick(Scan()->RadioButton2, Qt::LeftButton);
    Scan()->close();
    // Seeding from this IF would give 8500 to 9500, so finding 1000 to 2000 after the reopening
    // proves that the user's range was kept.
    TypeInto(Form->Edit1, "9000");
    Open();
    EXPECT_EQ(Scan()->Edit1->text(), "1000");
    EXPECT_EQ(Scan()->Edit2->text(), "2000");
    EXPECT_EQ(Scan()->UpDown1->Position(), 30);
    EXPECT_TRUE(Scan()->RadioButton2->isChecked());
}

TEST_F(ScanWindowTest, ReopeningWithAnEmptyStartBoxSeedsAllFiveAgain) {
    Open();
    // The empty start box alone triggers seeding. The stop box, both orders and the Check for
    // choice hold the user's values, and all of them are replaced along with it.
    SetRange("", "2000");
    Scan()->UpDown1->SetPosition(30);
    Scan()->UpDown2->SetPosition(3);
    QTest::mouseClick(Scan()->RadioButton2, Qt::LeftButton);
    Scan()->close();
    TypeInto(Form->Edit1, "9000");
    Open();
    // Taken from the new main IF: 9000 - 500 = 8500 and 9000 + 500 = 9500. The orders go back to
    // the main window's 15 and 7.
    EXPECT_EQ(Scan()->Edit1->text(), "8500");
    EXPECT_EQ(Scan()->Edit2->text(), "9500");
    EXPECT_EQ(Scan()->UpDown1->Position(), 15);
    EXPECT_EQ(Scan()->UpDown2->Position(), 7);
    EXPECT_TRUE(Scan()->RadioButton1->isChecked());
}

TEST_F(ScanWindowTest, OpeningWhileShownChangesNothing) {
    Open();
    const QPoint place = Scan()->pos();
    // The empty start box would cause seeding and the moved main window a new placement if this
    // click counted as an opening. As the window is already shown, neither may happen.
    SetRange("", "2000");
    Form->move(Form->pos() + QPoint(40, 30));
    ClickScanIFWizard();
    EXPECT_EQ(Scan()->pos(), place);
    EXPECT_EQ(Scan()->Edit1->text(), "");
}

TEST_F(ScanWindowTest, NonIntegerMainIFShowsTheErrorAndLeavesTheWindowHiddenButPlaced) {
    Form->Edit1->setText("abc");
    // Drops anything the main window may have reported about "abc" itself, so the list below holds
    // just the error from the opening.
    Dialogs.Errors.clear();
    // Leaves 300 pixels on the left, enough for the Scan IF window and its gap, so the expected
    // side is known.
    Form->move(Form->screen()->geometry().topLeft() + QPoint(300, 20));
    ClickScanIFWizard();
    EXPECT_EQ(Dialogs.Errors, QStringList{"'abc' is not a valid integer value"});
    EXPECT_TRUE(Scan()->isHidden());
    // The start box stays empty when the IF cannot be read, so the next opening seeds the window
    // again.
    EXPECT_EQ(Scan()->Edit1->text(), "");
    EXPECT_EQ(Scan()->Edit2->text(), "");
    // The position is already right although the window was not shown, so it has to be placed
    // before the main IF is read and found faulty.
    EXPECT_EQ(Scan()->pos().y(), Form->frameGeometry().top());
    EXPECT_LT(Scan()->pos().x(), Form->frameGeometry().left());
}

// Where the window opens, by the room left of the main window and the main window's width
// (offsets into the screen, whatever size the headless screen has).
enum class Side { LeftOfMain, RightOfMain, AtScreenRightEdge };

struct PlacementCase {
    const char* name;
    // Room left of the main window beyond the Scan IF window and its gap; none: the main
    // window stands at the screen's left edge.
    std::optional<int> roomOnTheLeft;
    int mainWidthMargin; // the main window's client width is the screen width less this
    Side side;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class PlacementTest : public ScanWindowTest, public ::testing::WithParamInterface<PlacementCase> {};

// The left side is preferred, then the right, and if neither has room the window stands against
// the screen's right edge and overlaps the main window.
TEST_P(PlacementTest, OpensBesideTheMainWindowWithinTheScreen) {
    const PlacementCase& c = GetParam();
    const QRect screen = Form->screen()->geometry();
    const QSize frame = Form->frameGeometry().size() - Form->size();
    // The Scan IF window has not been shown yet and may have no frame to measure, so the main
    // window's frame stands in for it. The width check after opening confirms that the two agree.
    const int scanOuterWidth = Scan()->width() + frame.width();
    Form->resize(screen.width() - c.mainWidthMargin, 500);
    // The 2 is the gap between the windows. Without frames, a room of 0 puts the main window at
    // 192 + 2 = 194 and the Scan IF window exactly at the screen's edge. A room of -1 gives 193,
    // one pixel too few.
    const int mainLeft = c.roomOnTheLeft ? scanOuterWidth + 2 + *c.roomOnTheLeft : 0;
    Form->move(screen.left() + mainLeft, screen.top() + 17);
    Open();
    const QRect main = Form->frameGeometry();
    const QRect scan = Scan()->frameGeometry();
    EXPECT_EQ(scan.top(), main.top());
    EXPECT_EQ(scan.width(), scanOuterWidth);
    switch (c.side) {
    case Side::LeftOfMain:
        // QRect::right() is the last pixel inside the rectangle, so 1 is added to reach the outer
        // edge and 2 for the gap. A window from 100 to 291 therefore stands beside one that starts
        // at 294.
        EXPECT_EQ(scan.right() + 1 + 2, main.left());
        break;
    case Side::RightOfMain:
        EXPECT_EQ(scan.left(), main.right() + 1 + 2);
        break;
    case Side::AtScreenRightEdge:
        EXPECT_EQ(scan.right(), screen.right());
        // The overlap shows that the window was moved back onto the screen, not placed beside the
        // main window.
        EXPECT_LT(scan.left(), main.right());
        break;
    }
}

// A margin of 500 leaves room on the right whenever the left side fails. A margin of 100, with the
// main window at the left edge, leaves 100 pixels there, fewer than the window needs, and forces
// the last choice.
INSTANTIATE_TEST_SUITE_P(
    Sides, PlacementTest,
    ::testing::Values(
        PlacementCase{"RoomOnTheLeft", 100, 500, Side::LeftOfMain},
        PlacementCase{"JustEnoughRoomOnTheLeft", 0, 500, Side::LeftOfMain},
        PlacementCase{"OnePixelShortOnTheLeft", -1, 500, Side::RightOfMain},
        PlacementCase{"MainAtTheLeftScreenEdge", std::nullopt, 500, Side::RightOfMain},
        PlacementCase{"NoRoomOnEitherSide", std::nullopt, 100, Side::AtScreenRightEdge}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(ScanWindowTest, PlacementIsRepeatedOnEveryOpening) {
    const QRect screen = Form->screen()->geometry();
    Form->resize(screen.width() - 400, 500);
    Form->move(screen.topLeft() + QPoint(300, 10));
    Open();
    Scan()->close();
    // Moves the main window by 20 and 30 pixels while the other is hidden. A position remembered
    // from the first opening would miss on both axes.
    Form->move(screen.topLeft() + QPoint(320, 40));
    Open();
    EXPECT_EQ(Scan()->frameGeometry().top(), Form->frameGeometry().top());
    EXPECT_EQ(Scan()->frameGeometry().right() + 1 + 2, Form->frameGeometry().left());
}

TEST_F(ScanWindowTest, CtrlZInItsBoxUndoesItsOwnTypingNotAStepOfTheMainWindow) {
    // Gives the main window a step of its own that could be undone. Without it, Ctrl+Z reaching
    // the wrong window would go unnoticed.
    TypeInto(Form->Edit1, "9000");
    Open();
    Scan()->activateWindow();
    TypeInto(Scan()->Edit3, "9");
    QTest::keyClick(Scan()->Edit3, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(Scan()->Edit3->text(), "9");
    EXPECT_EQ(Form->Edit1->text(), "9000");
}

// The order boxes behave as the main window's: text that is no number is marked and named under
// the ranking, Go! refuses it, and leaving the box shows the order in use.
struct ScanOrderCase {
    const char* name;
    // The box and its up-down control are named separately, because the test checks that both end
    // at the same order once the box is left.
    TEdit* TForm3::*box;
    TUpDown* TForm3::*upDown;
    const char* typed;
    const char* fault; // empty when the text is a number
    const char* shown; // once the box is left
};

void PrintTo(const ScanOrderCase& c, std::ostream* os) {
    *os << c.name;
}

class ScanOrderBox : public ScanWindowTest, public ::testing::WithParamInterface<ScanOrderCase> {};

TEST_P(ScanOrderBox, MarksTextThatIsNoNumberAndShowsTheOrderInUseOnLeaving) {
    const ScanOrderCase& c = GetParam();
    Open();
    // Focus changes reach the box only in an active window, and the end of this test depends on
    // the box losing focus.
    Scan()->activateWindow();
    TEdit* box = Scan()->*c.box;
    TypeInto(box, c.typed);
    // With nothing to type, the old text can be left selected. Deleting it produces the empty box
    // that the TXEmptied case needs.
    if (box->hasSelectedText())
        QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->Fault(), c.fault);
    EXPECT_EQ(box->toolTip(), c.fault);
    EXPECT_EQ(Scan()->OrderFaultLabel->isVisible(), QString(c.fault) != "");
    EXPECT_EQ(Scan()->OrderFaultLabel->text(), c.fault);
    if (QString(c.fault) != "") {
        // The note takes its room from the ranking.
        EXPECT_LT(Scan()->ListView1->geometry().bottom(),
                  Scan()->OrderFaultLabel->geometry().top());
        // Remembers how many captions there were, so that the check after Go! looks only at those
        // added by the refused attempt.
        const qsizetype titles = Titles.size();
        // Called directly so that TError reaches the test without passing through Qt's event
        // dispatch. The refusal has to come before the first IF: no progress caption appears, the
        // button still reads "Go!" and the list stays empty.
        EXPECT_THROW(Scan()->Button1Click(), TError);
        EXPECT_TRUE(TitlesSince(titles).filter("Scan IF: ").isEmpty());
        EXPECT_EQ(Scan()->Button1->text(), "Go!");
        EXPECT_EQ(Scan()->ListView1->rowCount(), 0);
    }
    // Moving the focus away is what counts as leaving the box. Its text is then replaced by the
    // order in use and the fault note disappears.
    Scan()->ListView1->setFocus();
    EXPECT_EQ(box->text(), c.shown);
    EXPECT_EQ((Scan()->*c.upDown)->Position(), QString(c.shown).toInt());
    EXPECT_TRUE(box->Fault().isEmpty());
    EXPECT_FALSE(Scan()->OrderFaultLabel->isVisible());
}

// The orders in use run from 2 to 50, so 77 becomes 50 and 1 becomes 2 without a fault. For "99x"
// the digits before the letter had already set the order to 50, and "7.0" likewise leaves 7. The
// emptied box falls back to the 7 it held before.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScanOrderBox,
    ::testing::Values(
        ScanOrderCase{"RXWithALetter", &TForm3::Edit3, &TForm3::UpDown1, "99x",
                      "'99x' is not a valid integer value", "50"},
        ScanOrderCase{"RXWithAPoint", &TForm3::Edit3, &TForm3::UpDown1, "7.0",
                      "'7.0' is not a valid integer value", "7"},
        ScanOrderCase{"TXEmptied", &TForm3::Edit4, &TForm3::UpDown2, "",
                      "'' is not a valid integer value", "7"},
        ScanOrderCase{"TXAboveTheRange", &TForm3::Edit4, &TForm3::UpDown2, "77", "", "50"},
        ScanOrderCase{"RXBelowTheRange", &TForm3::Edit3, &TForm3::UpDown1, "1", "", "2"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarnwick::testing
