/*
 * Drives the chart page of the main window and compares painted pixels, tip texts and saved images
 * with expected values. Several tests look at the ten-metre row: TenMetresTop() gives its top, an
 * offset of 2 falls in the receive marks, 12 in the middle of the row and 20 in the transmit
 * marks. Chart() serves for what is painted, OnScreen() for what a click has brought to the
 * screen. A test that must show the effect of a view change alone first switches automatic
 * recalculation off, and a save needs its file name queued in Dialogs before the action is
 * triggered.
 */
#include "MainWindowFixture.h"
#include "engine/BandChart.h"
#include "render/ChartAnnotation.h"
#include "render/ChartStyle.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolTip>

namespace tarnwick::testing {
namespace {

// The chart page of the started window, its rows 657 px wide as in the worked example.
class ChartViewTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ShowChartPage();
    }

    QRgb Pixel(int x, int y) const { return Chart().pixel(x, y); }

    // What the screen shows at a point of the list: the window as last painted, not redrawn.
    QRgb OnScreen(int x, int y) const {
        // grabWindow() counts from the corner of the window it is given, so the point is first
        // mapped from the list's viewport to the form.
        const QPoint at = Form->ListView3->viewport()->mapTo(Form.get(), QPoint(x, y));
        return Form->screen()
            ->grabWindow(Form->winId(), at.x(), at.y(), 1, 1)
            .toImage()
            .pixel(0, 0);
    }

    void UntickAutoRecalc() {
        QTest::mouseClick(Form->RecalcCheckBox, Qt::LeftButton);
        ASSERT_FALSE(Form->RecalcCheckBox->isChecked());
    }
};

// QColor::rgb() gives an opaque value, the form QImage::pixel() returns, so the two compare
// directly.
QRgb Rgb(std::int32_t colorWord) {
    return ChartColor(colorWord).rgb();
}

TEST_F(ChartViewTest, PageChangeFillsTheChart) {
    TVirtualListView* list = Form->ListView3;
    ASSERT_EQ(list->rowCount(), 9);
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(list->Data(row), row);
        EXPECT_EQ(list->Caption(row), QString::fromStdString(Plan()[row].Name));
        EXPECT_EQ(list->rowHeight(row), ChartRowHeight);
    }
    // Both values are in kHz and fix the x positions used in the tests below. 3431 kHz over the
    // 600 px from x = 57 to 657 is about 5.72 kHz a pixel, so the lead-in of 840 kHz takes 147 px
    // and the ten-metre band starts at x = 204.
    EXPECT_EQ(Calculated().Chart.ChartSpan, 3431);
    EXPECT_EQ(Calculated().Chart.ChartLeadIn, 840);
}

TEST_F(ChartViewTest, TenMetreRowIsPaintedOverTheSpursCell) {
    const int top = TenMetresTop();
    const QImage chart = Chart();
    EXPECT_EQ(chart.pixel(57, top + 12), Rgb(GuardColor));
    EXPECT_EQ(chart.pixel(204, top + 12), Rgb(BandColor));
    EXPECT_EQ(chart.pixel(500, top + 12), Rgb(BandColor));
    EXPECT_EQ(chart.pixel(501, top + 12), Rgb(GuardColor));
    // The 2*LO-RF range starts at 29.399 MHz, 1399 kHz above the band's lower edge of 28.000: 204
    // + 1399 / 5.72 rounds to 449. Its order is 2 + 1 = 3.
    EXPECT_EQ(chart.pixel(449, top + 2), Rgb(RxOrderColor(3)));
    EXPECT_EQ(chart.pixel(449, top + 20), Rgb(TxOrderColor(3)));
    EXPECT_EQ(chart.pixel(476, top + 2), Rgb(RxOrderColor(15)));
}

TEST_F(ChartViewTest, ViewChangeRepaintsAtOnceWithoutRecalculating) {
    UntickAutoRecalc();
    // A copy, so that a recalculation after the click would show as a difference.
    const TSpurs spurs = Calculated().Spurs;
    const int top = TenMetresTop();
    // The receive colour must be there before the click, or the wait for the guard colour below
    // would prove nothing.
    ASSERT_EQ(OnScreen(600, top + 2), Rgb(RxOrderColor(3)));

    QTest::mouseClick(Form->RadioButton3, Qt::LeftButton);
    // The repaint arrives through the event loop, so the screen is polled. x = 600 lies above the
    // band's upper edge, where the guard colour appears once the receive range is gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return OnScreen(600, top + 2) == Rgb(GuardColor); }));
    EXPECT_EQ(Calculated().Spurs, spurs);
    EXPECT_EQ(OnScreen(600, top + 20), Rgb(TxOrderColor(3)));
    EXPECT_EQ(OnScreen(476, top + 2), Rgb(BandColor)); // no receive mark

    QTest::mouseClick(Form->RadioButton2, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return OnScreen(600, top + 20) == Rgb(GuardColor); }));
    EXPECT_EQ(OnScreen(600, top + 2), Rgb(RxOrderColor(3)));
}

TEST_F(ChartViewTest, TipNamesWhatIsUnderThePointer) {
    const int top = TenMetresTop();
    // At x = 500 a receive and a transmit range lie one above the other, so the pointer's height
    // picks the one named; between them just the frequency is left.
    EXPECT_EQ(ChartTipAt({500, top + 5}), "29.693   [RX]  29.399...30.591  2*LO-RF");
    EXPECT_EQ(ChartTipAt({500, top + 18}), "29.693   [TX]  29.399...30.591  2*LO-RF");
    EXPECT_EQ(ChartTipAt({500, top + 12}), "29.693");
    // A mark two pixels away is still named. The pointer at 478 stands for 29.567, but the tip
    // gives the mark's own 29.557, which is drawn at x = 476.
    EXPECT_EQ(ChartTipAt({478, top + 12}), "29.557   [RX]  9*LO-6*RF");
}

TEST_F(ChartViewTest, TipFollowsThePointerWithinARow) {
    QWidget* viewport = Form->ListView3->viewport();
    const int top = TenMetresTop();
    const auto tipReads = [](const QString& text) {
        // The text is compared as well as the visibility, because the tip of the first position
        // may still be showing after the second move.
        return QTest::qWaitFor([&] { return QToolTip::isVisible() && QToolTip::text() == text; });
    };
    QTest::mouseMove(viewport, {500, top + 5});
    EXPECT_TRUE(tipReads("29.693   [RX]  29.399...30.591  2*LO-RF"))
        << QToolTip::text().toStdString();
    QTest::mouseMove(viewport, {478, top + 18});
    EXPECT_TRUE(tipReads("29.557   [RX]  9*LO-6*RF")) << QToolTip::text().toStdString();
}

TEST_F(ChartViewTest, TipReadsTheViewOfTheMoment) {
    UntickAutoRecalc();
    QTest::mouseClick(Form->RadioButton3, Qt::LeftButton);
    // The receive mark is still among the calculated spurs, as nothing was recalculated; the tip
    // leaves it out because the view is now TX, and so reads the pointer's own frequency.
    EXPECT_EQ(ChartTipAt({478, TenMetresTop() + 5}), "29.567");
}

TEST_F(ChartViewTest, ContextMenuSavesTheChartAsShown) {
    Dialogs.FileNames.push_back(PathOf("chart.png"));
    emit Form->ListView3->customContextMenuRequested({100, 10});
    ASSERT_TRUE(Form->PopupMenu3->isVisible());
    EXPECT_TRUE(Form->Savechartimage1->isEnabled());
    EXPECT_EQ(Form->Savechartimage1->text(), "Save chart image ...");
    Form->PopupMenu3->close();
    Form->Savechartimage1->trigger();

    EXPECT_TRUE(Dialogs.Errors.isEmpty()) << Dialogs.Errors.join('\n').toStdString();
    ASSERT_EQ(Dialogs.FileDialogs.size(), 1u);
    EXPECT_EQ(Dialogs.FileDialogs[0].Filter, "PNG image (*.png);;SVG image (*.svg)");
    // The rows as on screen, below the header that names the map and settings.
    const QImage image(PathOf("chart.png"));
    const int rowsHeight = 9 * ChartRowHeight;
    ASSERT_GT(image.height(), ChartHeaderHeight + rowsHeight);
    EXPECT_EQ(image.width(), 657);
    // The ten-metre row is the ninth, so eight rows lie between the header and its top. Inside the
    // row the offsets are those of the chart on screen.
    const int top = ChartHeaderHeight + 8 * ChartRowHeight;
    EXPECT_EQ(image.pixel(204, top + 12), Rgb(BandColor));
    EXPECT_EQ(image.pixel(449, top + 2), Rgb(RxOrderColor(3)));
    EXPECT_EQ(image.pixel(476, top + 2), Rgb(RxOrderColor(15)));
}

// The header names the map the plan came from and the settings the chart was calculated
// with; undoing a load names the earlier map again.
TEST_F(ChartViewTest, SavedImageNamesTheMapAndSettingsOfTheChart) {
    // Queues the name, saves and reads the file back. The name must be queued first, as a file
    // dialog without one counts as cancelled.
    const auto savedSvg = [this](const QString& name) {
        Dialogs.FileNames.push_back(PathOf(name));
        Form->Savechartimage1->trigger();
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return QString::fromUtf8(file.readAll());
    };
    const QString first = savedSvg("first.svg");
    EXPECT_TRUE(first.contains(
        ">Map: default.ifm   IF: 8867 kHz   Orders: RX 15, TX 7   View: RX+TX   Gap: 3 %<"));
    EXPECT_TRUE(first.contains(">RX order 1<"));
    EXPECT_TRUE(first.contains(">TX order &gt;5<"));
    EXPECT_TRUE(first.contains(">kHz from each band's lower edge<"));

    // A file name with %1 in it would be altered if it were put into the header text before a
    // later QString::arg() call.
    ASSERT_TRUE(QFile::copy(PathOf("default.ifm"), PathOf("%1 plan.ifm")));
    Dialogs.FileNames.push_back(PathOf("%1 plan.ifm"));
    Form->Load1->trigger();
    TypeInto(Form->Edit2, "4");
    QTest::mouseClick(Form->RadioButton3, Qt::LeftButton);
    const QString loaded = savedSvg("loaded.svg");
    EXPECT_TRUE(loaded.contains(
        ">Map: %1 plan.ifm   IF: 8867 kHz   Orders: RX 4, TX 7   View: TX   Gap: 3 %<"));
    EXPECT_TRUE(loaded.contains(">TX order 1<"));
    EXPECT_FALSE(loaded.contains("RX order"));

    // The view was clicked last, yet the first undo takes back the typed order: a view change is
    // not an undo step.
    Form->Undo1->trigger(); // the order typed
    Form->Undo1->trigger(); // the load
    EXPECT_TRUE(savedSvg("undone.svg").contains(">Map: default.ifm   IF: 8867 kHz"));
    EXPECT_TRUE(Dialogs.Errors.isEmpty()) << Dialogs.Errors.join('\n').toStdString();
}

TEST_F(ChartViewTest, FailedSaveShowsTheMessage) {
    const QString file = PathOf("missing/chart.png");
    Dialogs.FileNames.push_back(file);
    Form->Savechartimage1->trigger();
    EXPECT_EQ(Dialogs.Errors,
              QStringList{"Unable to write to " + file + ". No such file or directory"});
}

TEST_F(ChartViewTest, EmptyChartOffersNoImage) {
    UntickAutoRecalc();
    EditPlan([](TBands& bands) {
        for (TBand& band : bands)
            band.Selected = false;
    });
    // Automatic recalculation is off, so the calculation is started by the button. The empty list
    // is asserted before the menu opens, which ties the disabled action to the empty chart.
    QTest::mouseClick(Form->Button1, Qt::LeftButton);
    ASSERT_EQ(Form->ListView3->rowCount(), 0);
    emit Form->ListView3->customContextMenuRequested({100, 10});
    EXPECT_FALSE(Form->Savechartimage1->isEnabled());
    Form->PopupMenu3->close();
}

} // namespace
} // namespace tarnwick::testing
