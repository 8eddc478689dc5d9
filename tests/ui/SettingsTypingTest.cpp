/*
 * Types into the settings boxes of the main window and checks what it shows while a box holds no
 * number: the box and the status line carry the message, the last results stay on screen under a
 * veil, and no error box opens. Readable text clears the marks and recalculates. ExpectMarked and
 * ExpectClear are the two opposite checks; the parameterized suites reuse them for the order
 * boxes, which correct themselves when left, and for other controls used while the IF box is
 * wrong.
 */
#include "BandDialog.h"
#include "MainWindowFixture.h"
#include "ScanIFWindow.h"
#include "TLandscapePage.h"
#include "TUpDown.h"
#include "TVeil.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>

namespace tarnwick::testing {
namespace {

class SettingsTypingTest : public MainWindowTest {
  protected:
    // The pointer is tested first, since a window without a veil is simply not greyed. Comparing
    // with the page control's own rect also rejects a visible veil that covers just a part of the
    // results.
    bool ResultsGreyed() const {
        return Form->OutOfDateVeil && Form->OutOfDateVeil->isVisible() &&
               Form->OutOfDateVeil->geometry() == Form->PageControl1->rect();
    }

    // The box's fault shows as its tip and in the status line; no box pops up.
    void ExpectMarked(const TEdit* box, const QString& message) const {
        EXPECT_EQ(box->Fault(), message);
        EXPECT_EQ(box->toolTip(), message);
        EXPECT_EQ(Form->StatusLabel->toolTip(), message);
        EXPECT_TRUE(ResultsGreyed());
        EXPECT_TRUE(Dialogs.Errors.isEmpty());
    }

    void ExpectClear() const {
        for (const TEdit* box : {Form->Edit1, Form->Edit2, Form->Edit3, Form->Edit4}) {
            EXPECT_TRUE(box->Fault().isEmpty());
            EXPECT_TRUE(box->toolTip().isEmpty());
        }
        EXPECT_TRUE(Form->StatusLabel->text().isEmpty());
        EXPECT_FALSE(ResultsGreyed());
        EXPECT_TRUE(Dialogs.Errors.isEmpty());
    }
};

TEST_F(SettingsTypingTest, GapTakesMinusFiftyKeyByKeyWithoutABox) {
    const QStringList bandRow = BandRow(0);
    const std::vector<TSpurListRow> report = ReportRows();
    Form->Edit3->setFocus();
    Form->Edit3->selectAll();
    QTest::keyClick(Form->Edit3, Qt::Key_Minus);
    EXPECT_EQ(Form->Edit3->text(), "-");
    ExpectMarked(Form->Edit3, "'-' is not a valid integer value");
    EXPECT_EQ(Form->StatusLabel->text(), "'-' is not a valid integer value");
    // Row and report were read before the first key, so this shows that the lone minus changed no
    // result.
    EXPECT_EQ(BandRow(0), bandRow);
    EXPECT_EQ(ReportRows(), report);

    // The text passes through -5, already a number, to -50. The gap is taken off the low edge and
    // added to the high one, so the guard range becomes 1800 + 900 = 2700 and 2000 - 1000 = 1000.
    QTest::keyClick(Form->Edit3, Qt::Key_5);
    QTest::keyClick(Form->Edit3, Qt::Key_0);
    EXPECT_EQ(Form->Edit3->text(), "-50");
    ExpectClear();
    // 1800..2000 kHz less 50 % on each side turned inside out.
    EXPECT_EQ(BandRow(0)[8], "2700 ... 1000");
    EXPECT_TRUE(Form->Edit3->hasFocus());
}

TEST_F(SettingsTypingTest, EmptiedIFBoxKeepsTheLastResultsMarkedUntilRetyped) {
    const std::vector<TSpurListRow> report = ReportRows();
    Form->Edit1->setFocus();
    Form->Edit1->selectAll();
    QTest::keyClick(Form->Edit1, Qt::Key_Delete);
    ExpectMarked(Form->Edit1, "'' is not a valid integer value");
    EXPECT_EQ(ReportRows(), report);

    // Nothing calculates meanwhile, not even a tick of a band.
    ClickRow(0, 1);
    // The tick reaches the plan at once, but the report has to wait for a readable IF.
    QTest::keyClick(Form->ListView1, Qt::Key_Space);
    EXPECT_FALSE(Plan()[0].Selected);
    EXPECT_EQ(ReportRows(), report);
    EXPECT_TRUE(Dialogs.Errors.isEmpty());

    QTest::keyClicks(Form->Edit1, "9000");
    EXPECT_EQ(Form->Edit1->text(), "9000");
    ExpectClear();
    // The scheme is LO - RF, so the LO for 1800 kHz is 1800 + 9000 = 10800.
    EXPECT_EQ(BandRow(0)[4], "10800");
    EXPECT_NE(ReportRows(), report);
}

TEST_F(SettingsTypingTest, EveryBoxMarksItsOwnFaultAndTheStatusNamesTheFirst) {
    TypeInto(Form->Edit3, "x");
    TypeInto(Form->Edit1, "1y");
    EXPECT_EQ(Form->Edit3->Fault(), "'x' is not a valid integer value");
    EXPECT_EQ(Form->Edit1->Fault(), "'1y' is not a valid integer value");
    // The gap was mistyped first, yet the status line names the IF box: the order of the boxes
    // decides, not the order of typing.
    EXPECT_EQ(Form->StatusLabel->toolTip(), "'1y' is not a valid integer value");
    TypeInto(Form->Edit3, "4");
    EXPECT_TRUE(Form->Edit3->Fault().isEmpty());
    EXPECT_EQ(Form->StatusLabel->toolTip(), "'1y' is not a valid integer value");
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

// A band added while the gap box holds no number: every row shows what the settings last typed
// right give, the new one included.
TEST_F(SettingsTypingTest, ABandAddedWhileTheGapIsMistypedKeepsEveryRowsColumns) {
    const QStringList first = BandRow(0);
    TypeInto(Form->Edit3, "3x");
    Dialogs.DriveRealBandDialog = [](TForm2& form) {
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    };
    Form->Add1->trigger();
    ASSERT_EQ(Plan().size(), 11u);
    EXPECT_EQ(BandRow(0), first);
    // Row 10 follows the ten built-in bands. With IF 8867 and gap 3 % its LO runs from 1800 + 8867
    // = 10667 to 30000 + 8867 = 38867, and its guard range from 1800 * 0.97 = 1746 to 30000 * 1.03
    // = 30900.
    EXPECT_EQ(BandRow(10), (QStringList{"???", "1800", "30000", "LO - RF", "10667", "38867", "+",
                                        "", "1746 ... 30900"}));
    EXPECT_EQ(Form->Edit3->Fault(), "'3x' is not a valid integer value");
}

TEST_F(SettingsTypingTest, StatusLineFitsBetweenTheGapAndTheViewRows) {
    const QRect status = Form->StatusLabel->geometry();
    EXPECT_GE(status.top(), Form->Edit3->geometry().bottom());
    EXPECT_LT(status.bottom(), Form->RadioButton1->geometry().top());
    EXPECT_LE(status.right(), Form->Edit3->geometry().right() + 16);
}

// What an order box shows once the user leaves it or presses Enter.
struct OrderCase {
    const char* name;
    // Pointers to members, because the cases are built before a window exists; the test applies
    // them to its own Form.
    TEdit* TForm1::*box;
    TUpDown* TForm1::*upDown;
    const char* typed;
    bool enter; // else the focus moves on
    const char* shown;
};

// GoogleTest finds this by argument type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class OrderBox : public SettingsTypingTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderBox, ShowsTheOrderInUse) {
    const OrderCase& c = GetParam();
    TEdit* box = Form.get()->*c.box;
    TypeInto(box, c.typed);
    // Typing an empty string replaces nothing, so the old text is still selected and has to be
    // deleted.
    if (box->hasSelectedText())
        QTest::keyClick(box, Qt::Key_Delete);
    // While the focus stays, the text is left as typed: 60 is still 60 here and turns into 50
    // afterwards.
    EXPECT_EQ(box->text(), c.typed);
    if (c.enter)
        QTest::keyClick(box, Qt::Key_Return);
    else
        Form->ListView1->setFocus();
    EXPECT_EQ(box->text(), c.shown);
    EXPECT_EQ((Form.get()->*c.upDown)->Position(), QString(c.shown).toInt());
    ExpectClear();
}

// The orders end at 2 and 50, so 1 becomes 2 and 60 becomes 50. With 15k the last readable text on
// the way is 15, and an emptied box falls back to the built-in 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderBox,
    ::testing::Values(
        OrderCase{"SixtyIsFifty", &TForm1::Edit2, &TForm1::UpDown1, "60", false, "50"},
        OrderCase{"OneIsTwoOnEnter", &TForm1::Edit4, &TForm1::UpDown2, "1", true, "2"},
        OrderCase{"TextKeepsTheLastOrder", &TForm1::Edit2, &TForm1::UpDown1, "15k", false, "15"},
        OrderCase{"EmptyKeepsTheLastOrder", &TForm1::Edit4, &TForm1::UpDown2, "", true, "7"},
        OrderCase{"BlanksAroundAreTrimmed", &TForm1::Edit4, &TForm1::UpDown2, " 9 ", false, "9"}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// Every control that reads the settings follows the typing-error rule while the IF box holds
// no number: no box, the results stay greyed, and mending the text brings them back.
struct EntryPointCase {
    const char* name;
    std::function<void(TForm1&)> act;
};

void PrintTo(const EntryPointCase& c, std::ostream* os) {
    *os << c.name;
}

class EntryPoint : public SettingsTypingTest,
                   public ::testing::WithParamInterface<EntryPointCase> {};

TEST_P(EntryPoint, WhileTheIFIsNoNumberShowsNoBoxAndKeepsTheResultsGreyed) {
    Form->PageControl1->setCurrentWidget(Form->TabSheet3);
    // Waits up to 40 s for the landscape's calculation. Were it still running, the later check
    // that the page is not busy could not tell whether the action had started one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Form->Landscape->Busy(); }, 40000));
    TypeInto(Form->Edit1, "-");
    GetParam().act(*Form);
    ExpectMarked(Form->Edit1, "'-' is not a valid integer value");
    EXPECT_FALSE(Form->Landscape->Busy());

    // The minus is still in the box, so the digits complete it to -9000.
    QTest::keyClicks(Form->Edit1, "9000");
    ExpectClear();
    EXPECT_EQ(Form->WorkingSet().Settings().IFKHz, -9000);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, EntryPoint,
    ::testing::Values(EntryPointCase{"LandscapeRangeTyped",
                                     [](TForm1& form) {
                                         form.Landscape->FromEdit->selectAll();
                                         QTest::keyClicks(form.Landscape->FromEdit, "8000");
                                     }},
                      EntryPointCase{"LandscapeFit",
                                     [](TForm1& form) {
                                         QTest::mouseClick(form.Landscape->FitButton,
                                                           Qt::LeftButton);
                                     }},
                      EntryPointCase{
                          "ScanWeighting",
                          [](TForm1& form) { form.Form3->RadioButton5->setChecked(true); }},
                      EntryPointCase{"PageShown",
                                     [](TForm1& form) {
                                         // The page is already in front, and setting the current
                                         // widget again would change nothing, so the case leaves
                                         // it and comes back.
                                         form.PageControl1->setCurrentWidget(form.TabSheet1);
                                         form.PageControl1->setCurrentWidget(form.TabSheet3);
                                     }}),
    [](const ::testing::TestParamInfo<EntryPointCase>& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace tarnwick::testing
