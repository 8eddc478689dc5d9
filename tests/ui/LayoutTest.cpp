/*
 * Checks that the main window and the band dialog put their controls, texts and table columns
 * exactly where the design has them. Two parameterized suites walk tables of Place entries: the
 * test gets the control through the entry's function from a freshly started window, then compares
 * its geometry and text. The plain tests below them read column captions and widths from the
 * models and views, and resize the window to see which parts grow. Coordinates are pixels relative
 * to a control's parent, so moving a control to another parent changes what its numbers mean.
 */
#include "BandDialog.h"
#include "ControlPlace.h"
#include "MainWindowFixture.h"
#include "TBandFilterBox.h"
#include "TSecondIFPage.h"
#include "TSpinButton.h"
#include "TUpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

namespace tarnwick::testing {
namespace {

using Place = TControlPlace<TForm1>;

// The base fixture starts a new TForm1 for each entry, so no entry sees a window that another has
// changed.
class MainWindowLayout : public MainWindowTest, public ::testing::WithParamInterface<Place> {};

TEST_P(MainWindowLayout, ControlSitsAtItsPlaceWithItsText) {
    ExpectAtPlaceWithText(*Form, GetParam());
}

// Makes a function that looks the member up later, because the tables below are built before any
// window exists. The QWidget* return type lets labels, edits and buttons share one Place type.
#define CONTROL(name) [](TForm1& f) -> QWidget* { return f.name; }

// Rectangles are left, top, width, height. Edit1 covers x 118 to 159 (118 + 42 = 160), SpinButton3
// follows at 161 and ends at 176, and SpinButton1 starts at 177, which leaves one free pixel
// between neighbours. A control that is moved or widened needs its neighbours' entries checked
// too.
INSTANTIATE_TEST_SUITE_P(
    Controls, MainWindowLayout,
    ::testing::Values(
        Place{"Label1", CONTROL(Label1), {8, 11, 0, 0}, "IF Freq, kHz"},
        Place{"Edit1", CONTROL(Edit1), {118, 8, 42, 21}, "8867"},
        Place{"SpinButton3", CONTROL(SpinButton3), {161, 8, 15, 22}, ""},
        Place{"SpinButton1", CONTROL(SpinButton1), {177, 8, 15, 22}, ""},
        Place{"Label2", CONTROL(Label2), {8, 37, 0, 0}, "Max RX product order"},
        Place{"Edit2", CONTROL(Edit2), {118, 34, 58, 21}, "15"},
        Place{"UpDown1", CONTROL(UpDown1), {176, 34, 16, 21}, ""},
        Place{"Label4", CONTROL(Label4), {8, 63, 0, 0}, "Max TX product order"},
        Place{"Edit4", CONTROL(Edit4), {118, 60, 58, 21}, "7"},
        Place{"UpDown2", CONTROL(UpDown2), {176, 60, 16, 21}, ""},
        Place{"Label3", CONTROL(Label3), {8, 90, 0, 0}, "Band Gap"},
        Place{"ComboBox1", CONTROL(ComboBox1), {72, 87, 54, 21}, ""},
        Place{"Edit3", CONTROL(Edit3), {126, 87, 50, 21}, "3"},
        Place{"SpinButton2", CONTROL(SpinButton2), {177, 87, 15, 22}, ""},
        Place{"Label5", CONTROL(Label5), {8, 135, 0, 0}, "View"},
        Place{"RadioButton1", CONTROL(RadioButton1), {55, 134, 0, 0}, "RX+TX"},
        Place{"RadioButton2", CONTROL(RadioButton2), {118, 134, 0, 0}, "RX"},
        Place{"RadioButton3", CONTROL(RadioButton3), {165, 134, 0, 0}, "TX"},
        Place{"AllSpurCheckBox", CONTROL(AllSpurCheckBox), {8, 154, 105, 17}, "Show all products"},
        Place{"RecalcCheckBox", CONTROL(RecalcCheckBox), {119, 154, 73, 17}, "AutoRecalc"},
        Place{"Label6", CONTROL(Label6), {8, 180, 0, 0}, "Sort by"},
        Place{"SortComboBox", CONTROL(SortComboBox), {59, 177, 132, 21}, ""},
        Place{"Button2", CONTROL(Button2), {8, 214, 89, 21}, "Scan IF Wizard"},
        Place{"Button1", CONTROL(Button1), {103, 214, 89, 21}, "Calculate"},
        Place{"ListView1", CONTROL(ListView1), {198, 8, 516, 227}, ""},
        Place{"PageControl1", CONTROL(PageControl1), {8, 248, 706, 410}, ""}),
    ControlPlaceName<TForm1>);

// The second conversion's settings sit in the top row of the "Second IF" page, in the row's
// terms, and leave the window's own places as they are.
class SecondIFRowLayout : public MainWindowTest, public ::testing::WithParamInterface<Place> {};

TEST_P(SecondIFRowLayout, ControlSitsInThePagesRowWithItsText) {
    const Place& expected = GetParam();
    QWidget* row = Form->SecondIF->SettingsRow;
    const QWidget* control = expected.control(*Form);
    // geometry() counts from the parent's corner, so the expected numbers hold only if the parent
    // is the row itself. A wrong parent ends the test here, before positions are compared that
    // would mean nothing.
    ASSERT_EQ(control->parentWidget(), row);
    EXPECT_TRUE(Form->TabSheet5->isAncestorOf(row));
    // A width of 0 in the table marks a control whose size isn't fixed by the design, such as
    // IF2UnitLabel at {154, 7, 0, 0}. Just its top left corner is compared then.
    if (expected.place.width() > 0)
        EXPECT_EQ(control->geometry(), expected.place);
    else
        EXPECT_EQ(control->pos(), expected.place.topLeft());
    EXPECT_EQ(TextOf(control), expected.text);
}

// The numbers start again from the row's own corner: SecondIFCheckBox at x = 4 is 4 pixels into
// SettingsRow, not into the window.
INSTANTIATE_TEST_SUITE_P(
    Controls, SecondIFRowLayout,
    ::testing::Values(
        Place{"SecondIFCheckBox", CONTROL(SecondIFCheckBox), {4, 6, 66, 17}, "Second IF"},
        Place{"IF2Edit", CONTROL(IF2Edit), {76, 4, 42, 21}, "455"},
        Place{"IF2SpinButton1", CONTROL(IF2SpinButton1), {119, 4, 15, 22}, ""},
        Place{"IF2SpinButton2", CONTROL(IF2SpinButton2), {135, 4, 15, 22}, ""},
        Place{"IF2UnitLabel", CONTROL(IF2UnitLabel), {154, 7, 0, 0}, "kHz"},
        Place{"Scheme2ComboBox", CONTROL(Scheme2ComboBox), {180, 4, 92, 21}, ""},
        Place{"RoofingLabel", CONTROL(RoofingLabel), {284, 7, 0, 0}, "Roofing bandwidth"},
        Place{"RoofingEdit", CONTROL(RoofingEdit), {382, 4, 42, 21}, "15"},
        Place{"RoofingUnitLabel", CONTROL(RoofingUnitLabel), {428, 7, 0, 0}, "kHz"},
        Place{"RX2OrderLabel", CONTROL(RX2OrderLabel), {462, 7, 0, 0}, "Max RX2 order"},
        Place{"RX2OrderEdit", CONTROL(RX2OrderEdit), {542, 4, 34, 21}, "15"},
        Place{"RX2OrderUpDown", CONTROL(RX2OrderUpDown), {576, 4, 16, 21}, ""}),
    ControlPlaceName<TForm1>);

// Reads the captions from the model rather than the header view, so the order is that of the
// model's columns.
QStringList Captions(const QAbstractItemModel* model) {
    QStringList captions;
    for (int i = 0; i < model->columnCount(); ++i)
        captions << model->headerData(i, Qt::Horizontal).toString();
    return captions;
}

// Takes the number of columns to read, so callers can leave out the last one: its width follows
// the view and isn't a fixed number.
QList<int> Widths(const QTableView* view, int count) {
    QList<int> widths;
    for (int i = 0; i < count; ++i)
        widths << view->columnWidth(i);
    return widths;
}

using ListColumnsTest = MainWindowTest;

TEST_F(ListColumnsTest, BandListColumns) {
    EXPECT_EQ(Captions(Form->ListView1->model()),
              (QStringList{"Band", "RF Min", "RF Max", "IF=", "LO Min", "LO Max", "Inverse",
                           "Filter", "Band Freq +/- Gap"}));
    // Eight widths for nine captions: the last column stretches to fill the list, as the next
    // check confirms.
    EXPECT_EQ(Widths(Form->ListView1, 8), (QList<int>{52, 58, 59, 56, 60, 63, 50, 52}));
    EXPECT_TRUE(Form->ListView1->horizontalHeader()->stretchLastSection());
    EXPECT_FALSE(Form->ListView1->horizontalHeader()->sectionsClickable());
}

TEST_F(ListColumnsTest, ReportAndChartColumns) {
    EXPECT_EQ(Captions(Form->ListView2->model()),
              (QStringList{"Band", "Mode", "Spur Freq", "LO Freq", "Order", "Product", "Details"}));
    EXPECT_EQ(Widths(Form->ListView2, 6), (QList<int>{56, 46, 110, 110, 50, 140}));
    EXPECT_EQ(Captions(Form->ListView3->model()), (QStringList{"Band", "Spurs"}));
    EXPECT_EQ(Form->ListView3->columnWidth(0), 56);
    EXPECT_EQ(Form->PageControl1->tabText(0), "Spur Details");
    EXPECT_EQ(Form->PageControl1->tabText(1), "Band Chart");
    EXPECT_EQ(Form->PageControl1->tabPosition(), QTabWidget::South);
}

TEST_F(ListColumnsTest, BandListGrowsToTheRightAndPagesBothWays) {
    // The list goes from 516 to 616 wide and keeps its height of 227. The pages gain 100 both
    // ways, from 706 x 410 to 806 x 510. Both then end 8 pixels from the right edge (198 + 616 =
    // 814 of 822), and the pages 8 from the bottom (248 + 510 = 758 of 766).
    Form->resize(822, 766);
    EXPECT_EQ(Form->ListView1->geometry(), QRect(198, 8, 616, 227));
    EXPECT_EQ(Form->PageControl1->geometry(), QRect(8, 248, 806, 510));
}

// Builds the dialog directly, without a main window and without showing it. The positions must
// therefore be set by the constructor.
TEST(BandDialogLayout, PlacesAndTexts) {
    TFakeDialogs dialogs;
    TForm2 form(dialogs);
    EXPECT_EQ(form.windowTitle(), "Add new band");
    EXPECT_EQ(form.size(), QSize(226, 303));
    // Equal limits mean the user can't resize the dialog, so its fixed positions never have to
    // adapt.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.Label1->pos(), QPoint(16, 19));
    EXPECT_EQ(form.Label1->text(), "Band Name");
    EXPECT_EQ(form.Label2->pos(), QPoint(16, 51));
    EXPECT_EQ(form.Label2->text(), "Freq Min, kHz");
    EXPECT_EQ(form.Label3->pos(), QPoint(16, 83));
    EXPECT_EQ(form.Label3->text(), "Freq Max, kHz");
    EXPECT_EQ(form.Edit1->geometry(), QRect(92, 16, 121, 21));
    EXPECT_EQ(form.Edit2->geometry(), QRect(92, 48, 121, 21));
    EXPECT_EQ(form.Edit3->geometry(), QRect(92, 80, 121, 21));
    EXPECT_EQ(form.Edit1->text(), "???");
    EXPECT_EQ(form.Edit2->text(), "1800");
    EXPECT_EQ(form.Edit3->text(), "30000");
    // The group ends at y = 108 + 146 = 254, 8 pixels above the buttons at 262.
    EXPECT_EQ(form.GroupBox1->geometry(), QRect(8, 108, 210, 146));
    EXPECT_EQ(form.GroupBox1->title(), "Filter");
    EXPECT_EQ(form.BitBtn1->geometry(), QRect(24, 262, 75, 25));
    EXPECT_EQ(form.BitBtn1->text(), "OK");
    EXPECT_TRUE(form.BitBtn1->isDefault());
    EXPECT_FALSE(form.BitBtn1->icon().isNull());
    EXPECT_EQ(form.BitBtn2->geometry(), QRect(128, 262, 75, 25));
    EXPECT_EQ(form.BitBtn2->text(), "Cancel");
    // pixelSize() gives -1 for a font set in points, so this also checks that the font is set in
    // pixels, the unit of the positions above.
    EXPECT_EQ(form.font().pixelSize(), 11);
}

} // namespace
} // namespace tarnwick::testing
