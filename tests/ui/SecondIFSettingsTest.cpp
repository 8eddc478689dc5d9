/*
 * Checks the settings of the second stage from the boxes that hold them to the plan, the undo
 * steps, the band chart and the Filters page. A test ticks the check box to create the stage from
 * the boxes, then types, clicks arrows or drives the mixer dialog and compares the stage with what
 * the widgets show. Unticking removes the stage but leaves the texts in the boxes, so several
 * tests tick twice or three times. Bad input is covered by a table of cases that share one test
 * body. Chart tests look for the birdie colour in the rendered image and wait for it to appear or
 * go.
 */
#include "MainWindowFixture.h"
#include "PublishedTable.h"
#include "TFiltersPage.h"
#include "TMixerDialog.h"
#include "TSecondIFPage.h"
#include "TSpinButton.h"
#include "TUpDown.h"
#include "TVeil.h"
#include "engine/BandChart.h"
#include "render/ChartStyle.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace tarnwick::testing {
namespace {

// The settings row sits at the top of the "Second IF" page: the page is shown, as a user
// would show it to reach them.
class SecondIFSettingsTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Form->PageControl1->setCurrentWidget(Form->TabSheet5);
    }

    const std::optional<TSecondStage>& Stage() const { return Form->WorkingSet().SecondStage(); }

    void Tick() { QTest::mouseClick(Form->SecondIFCheckBox, Qt::LeftButton); }

    // The veil over the results is the sign that they no longer match the boxes.
    bool ResultsGreyed() const { return Form->OutOfDateVeil->isVisible(); }
};

TEST_F(SecondIFSettingsTest, TickingGivesThePlanTheStageOfTheBoxesAndUndoTakesItAway) {
    EXPECT_FALSE(Form->IF2Edit->isEnabled());
    EXPECT_FALSE(Form->MixerTable2->isEnabled());
    EXPECT_FALSE(Stage());
    Tick();
    ASSERT_TRUE(Stage());
    // These are the values the boxes hold before anything is typed, so ticking takes the stage
    // from them.
    EXPECT_EQ(Stage()->IF2, 455);
    EXPECT_EQ(Stage()->Transform, trLOminusRF);
    EXPECT_EQ(Stage()->Bandwidth, 15);
    EXPECT_FALSE(Stage()->MaxOrderRX); // follows the first mixer's
    EXPECT_TRUE(Form->IF2Edit->isEnabled());
    EXPECT_TRUE(Form->MixerTable2->isEnabled());
    EXPECT_EQ(Form->Undo1->text(), "Undo Second IF");
    // The stage can be read from the working set and from its map, and the two have to agree.
    EXPECT_EQ(Form->WorkingSet().Map().SecondStage, Stage());

    Form->Undo1->trigger();
    EXPECT_FALSE(Stage());
    EXPECT_FALSE(Form->SecondIFCheckBox->isChecked());
    EXPECT_FALSE(Form->IF2Edit->isEnabled());
    // Redo has to set the tick again as well as the stage, or the box and the plan would disagree.
    Form->Redo1->trigger();
    EXPECT_TRUE(Stage());
    EXPECT_TRUE(Form->SecondIFCheckBox->isChecked());
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

TEST_F(SecondIFSettingsTest, UntickingKeepsTheBoxesForTickingAgain) {
    Tick();
    TypeInto(Form->IF2Edit, "10700");
    Form->Scheme2ComboBox->setCurrentIndex(1);
    emit Form->Scheme2ComboBox->activated(1);
    TypeInto(Form->RoofingEdit, "30");
    TypeInto(Form->RX2OrderEdit, "9");
    // Moving the focus to the list leaves the order box, so the stage is read after that edit has
    // ended.
    Form->ListView1->setFocus();
    ASSERT_TRUE(Stage());
    EXPECT_EQ(Stage()->IF2, 10700);
    EXPECT_EQ(Stage()->Transform, trRFminusLO);
    EXPECT_EQ(Stage()->Bandwidth, 30);

    // This second click unticks the box. The stage goes from the working set and the map, while
    // the texts stay behind for the third click to build the same stage from.
    Tick();
    EXPECT_FALSE(Stage());
    EXPECT_FALSE(Form->WorkingSet().Map().SecondStage);
    EXPECT_EQ(Form->IF2Edit->text(), "10700");
    EXPECT_EQ(Form->RoofingEdit->text(), "30");
    EXPECT_EQ(Form->RX2OrderEdit->text(), "9");
    Tick();
    ASSERT_TRUE(Stage());
    EXPECT_EQ(Stage()->IF2, 10700);
    EXPECT_EQ(Stage()->Transform, trRFminusLO);
    EXPECT_EQ(Stage()->Bandwidth, 30);
    EXPECT_EQ(Stage()->MaxOrderRX, 9);
}

TEST_F(SecondIFSettingsTest, ARunOfTypingInTheIF2BoxIsOneUndoStep) {
    Tick();
    // The keys pass through 1, 10, 107 and 1070, each a valid IF2 by itself; one undo still has to
    // return to 455, not to 1070.
    TypeInto(Form->IF2Edit, "10700");
    EXPECT_EQ(Form->Undo1->text(), "Undo IF2");
    Form->Undo1->trigger();
    ASSERT_TRUE(Stage());
    EXPECT_EQ(Stage()->IF2, 455);
    EXPECT_EQ(Form->IF2Edit->text(), "455");
}

// One bad text for one box. The box is a pointer to a member of the form, so the table can be
// built before any window exists.
struct BadBoxCase {
    const char* name;
    TEdit* TForm1::*box;
    const char* typed;
    const char* message;
};

// GoogleTest finds this by the type's namespace and prints the case's name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const BadBoxCase& c, std::ostream* os) {
    *os << c.name;
}

class SecondIFBadBox : public SecondIFSettingsTest,
                       public ::testing::WithParamInterface<BadBoxCase> {};

// A bad text marks its box and greys the results; no box pops up and the stage keeps the last
// good value until the box is mended.
TEST_P(SecondIFBadBox, MarksTheBoxAndGreysTheResults) {
    const BadBoxCase& c = GetParam();
    Tick();
    // A copy, so that it can show later that the bad text left the stage as it was.
    const TSecondStage before = *Stage();
    TEdit* box = Form.get()->*c.box;
    TypeInto(box, c.typed);
    // An empty text has no keys to type, so the old text can be left selected. Delete then clears
    // it, which gives the RoofingEmpty case its empty box.
    if (box->hasSelectedText())
        QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->Fault(), c.message);
    // The same message has to appear on the box and as the tool tip of the status label, since no
    // dialog reports it.
    EXPECT_EQ(Form->StatusLabel->toolTip(), c.message);
    EXPECT_TRUE(ResultsGreyed());
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
    EXPECT_EQ(*Stage(), before);

    // The boxes that mend it stay plain; the page below them is faded.
    const QWidget* row = Form->SecondIF->SettingsRow;
    // The row's place is mapped into the page control, the coordinates in which the shaded region
    // is compared. A point 20 pixels below the row has to be shaded, the row itself not.
    const QPoint rowTop = row->mapTo(Form->PageControl1, QPoint(0, 0));
    EXPECT_FALSE(Form->OutOfDateVeil->Shaded().intersects(QRect(rowTop, row->size())));
    EXPECT_TRUE(Form->OutOfDateVeil->Shaded().contains(rowTop + QPoint(20, row->height() + 20)));

    // 20 is a valid value for each of the boxes in the table, so one text mends them all.
    TypeInto(box, "20");
    EXPECT_TRUE(box->Fault().isEmpty());
    EXPECT_FALSE(ResultsGreyed());
}

// The cases cover two kinds of fault: text that is no integer, the empty one included, and
// integers below the lower limit of 1. The last argument names each test after its case;
// GoogleTest wants such names unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SecondIFBadBox,
    ::testing::Values(
        BadBoxCase{"IF2NoNumber", &TForm1::IF2Edit, "x45", "'x45' is not a valid integer value"},
        BadBoxCase{"IF2Zero", &TForm1::IF2Edit, "0", "'0' is not in 1..2147483647"},
        BadBoxCase{"RoofingEmpty", &TForm1::RoofingEdit, "", "'' is not a valid integer value"},
        BadBoxCase{"RoofingNegative", &TForm1::RoofingEdit, "-5", "'-5' is not in 1..2147483647"},
        BadBoxCase{"OrderNoNumber", &TForm1::RX2OrderEdit, "b7",
                   "'b7' is not a valid integer value"}),
    [](const ::testing::TestParamInfo<BadBoxCase>& info) { return std::string(info.param.name); });

TEST_F(SecondIFSettingsTest, TheArrowsStepIF2ByOneAndTenAndNeverBelowOne) {
    Tick();
    // The first pair of arrows steps by 1 and the second by 10: 455 + 1 = 456, then 456 - 10 =
    // 446.
    QTest::mouseClick(Form->IF2SpinButton1->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Stage()->IF2, 456);
    QTest::mouseClick(Form->IF2SpinButton2->DownButton(), Qt::LeftButton);
    EXPECT_EQ(Stage()->IF2, 446);
    TypeInto(Form->IF2Edit, "5");
    // 5 - 10 would be -5, so the step is refused and the box keeps 5 instead of stopping at 1. The
    // single step after it still fits and gives 4.
    QTest::mouseClick(Form->IF2SpinButton2->DownButton(), Qt::LeftButton);
    EXPECT_EQ(Form->IF2Edit->text(), "5");
    QTest::mouseClick(Form->IF2SpinButton1->DownButton(), Qt::LeftButton);
    EXPECT_EQ(Form->IF2Edit->text(), "4");
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

TEST_F(SecondIFSettingsTest, TheSecondOrderFollowsTheFirstUntilSetItself) {
    Tick();
    TypeInto(Form->Edit2, "20");
    Form->ListView1->setFocus();
    EXPECT_EQ(Form->RX2OrderEdit->text(), "20");
    // The box shows 20, but the stage stores no order of its own, and that is what lets it go on
    // following the first mixer's.
    EXPECT_FALSE(Stage()->MaxOrderRX);

    TypeInto(Form->RX2OrderEdit, "9");
    Form->ListView1->setFocus();
    EXPECT_EQ(Stage()->MaxOrderRX, 9);
    // Once 9 is set, a change of the first order no longer reaches the second box or its arrows.
    TypeInto(Form->Edit2, "25");
    Form->ListView1->setFocus();
    EXPECT_EQ(Form->RX2OrderEdit->text(), "9");
    EXPECT_EQ(Form->RX2OrderUpDown->Position(), 9);
}

// The band chart marks the second stage's birdies in their own colour, and names it in its menu,
// only while there is a second stage.
TEST_F(SecondIFSettingsTest, TheBandChartMarksBirdiesWithASecondStageOnly) {
    ShowChartPage();
    // Counts the pixels that have exactly the birdie colour, so shades mixed at the edge of a mark
    // are left out. The chart is fetched again at each call, which lets the waits below see a
    // later redraw.
    const auto birdieMarks = [&] {
        const QImage chart = Chart();
        const QColor magenta = ChartColor(BirdieColor);
        int count = 0;
        for (int y = 0; y < chart.height(); ++y)
            for (int x = 0; x < chart.width(); ++x)
                count += QColor(chart.pixel(x, y)) == magenta;
        return count;
    };
    EXPECT_EQ(birdieMarks(), 0);
    EXPECT_FALSE(Form->BirdieLegend1->isVisible());
    Tick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return birdieMarks() > 0; }, 5000));
    EXPECT_TRUE(Form->BirdieLegend1->isVisible());
    EXPECT_EQ(Form->BirdieLegend1->text(), "birdie");
    Tick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return birdieMarks() == 0; }, 5000));
}

// The tip over a birdie mark names the birdie as the page's list does; beside it the chart
// answers as without a second stage.
TEST_F(SecondIFSettingsTest, TheBandChartTipNamesTheBirdieUnderThePointer) {
    ShowChartPage();
    Tick();
    const QColor magenta = ChartColor(BirdieColor);
    QPoint mark;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Rows are scanned from the top and each from the left, so the mark is the topmost
            // birdie pixel and the leftmost one in its row.
            const QImage chart = Chart();
            for (int y = 0; y < chart.height(); ++y)
                for (int x = 0; x < chart.width(); ++x)
                    if (QColor(chart.pixel(x, y)) == magenta) {
                        mark = {x, y};
                        return true;
                    }
            return false;
        },
        5000));
    // LO2 is 8867 + 455 = 9322 kHz. Tuned to 1852 kHz, LO1 is 10719, and 7 * 10719 - 8 * 9322 =
    // 457 kHz, which meets the second IF of 455 within the rounding of the frequency. The order is
    // 7 + 8 = 15.
    EXPECT_EQ(ChartTipAt(mark), "1.852   [birdie]  7*LO1-8*LO2   order 15");
    // Three pixels beside the mark the tip still names the birdie; at 40 pixels it gives only the
    // frequency.
    EXPECT_EQ(ChartTipAt(mark + QPoint(3, 0)), "1.852   [birdie]  7*LO1-8*LO2   order 15");
    EXPECT_EQ(ChartTipAt(mark + QPoint(40, 0)), "2.081");
}

TEST_F(SecondIFSettingsTest, TheFiltersPageShowsTheSecondWantedLevelWithASecondStageOnly) {
    // isVisible is false for a widget on a hidden page whatever its own state, so the Filters page
    // has to be showing before these checks mean anything.
    Form->PageControl1->setCurrentWidget(Form->TabSheet4);
    EXPECT_FALSE(Form->Filters->WantedLevel2Edit->isVisible());
    Tick();
    EXPECT_TRUE(Form->Filters->WantedLevel2Edit->isVisible());
    EXPECT_EQ(Form->Filters->WantedLevel2Edit->text(), "-90");
    TypeInto(Form->Filters->WantedLevel2Edit, "-70");
    EXPECT_EQ(Stage()->WantedLevel, -70);
    EXPECT_EQ(Form->Undo1->text(), "Undo Second wanted level");
    Tick();
    EXPECT_FALSE(Form->Filters->WantedLevel2Edit->isVisible());
}

// The two pages show the same levels: a box left with the value before a change on the other page
// would send it back with the next target typed beside it.
TEST_F(SecondIFSettingsTest, ALevelTypedOnOnePageShowsOnTheOther) {
    Tick();
    TFiltersPage* filters = Form->Filters;
    TSecondIFPage* page = Form->SecondIF;
    TypeInto(page->RejectionEdit, "60");
    EXPECT_EQ(filters->TargetEdits[TFiltersPage::tbRejection]->text(), "60");
    TypeInto(filters->TargetEdits[TFiltersPage::tbEmissionLimit], "-50");
    EXPECT_EQ(Form->WorkingSet().Targets().Rejection, 60);
    EXPECT_EQ(Form->WorkingSet().Targets().EmissionLimit, -50);
    // Without a level of its own the second mixer's follows the first's.
    TypeInto(filters->TargetEdits[TFiltersPage::tbWantedLevel], "-80");
    EXPECT_EQ(page->WantedLevel2Edit->text(), "-80");
    EXPECT_EQ(filters->WantedLevel2Edit->text(), "-80");
    TypeInto(page->WantedLevel2Edit, "-70");
    EXPECT_EQ(filters->WantedLevel2Edit->text(), "-70");
    TypeInto(filters->WantedLevel2Edit, "-75");
    EXPECT_EQ(page->WantedLevel2Edit->text(), "-75");
    // Typing another target must not send back an old second level from either page: the stage
    // still has the -75 typed just before.
    TypeInto(filters->TargetEdits[TFiltersPage::tbRejection], "65");
    EXPECT_EQ(page->RejectionEdit->text(), "65");
    EXPECT_EQ(Stage()->WantedLevel, -75);
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

TEST_F(SecondIFSettingsTest, TheSecondMixerIsTheFirstUntilItsDialogSetsItsOwn) {
    Form->SetMixer(PublishedMixer());
    Tick();
    // The callback stands in for the user while the dialog is open, so it has to be set before the
    // action that opens it.
    Dialogs.DriveMixerDialog = [](TMixerDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Second mixer spur table");
        EXPECT_TRUE(dialog.SameAsFirstCheckBox->isVisible());
        EXPECT_TRUE(dialog.SameAsFirstCheckBox->isChecked());
        EXPECT_FALSE(dialog.RxLevelEdit->isVisible());
        EXPECT_FALSE(dialog.Grid->isEnabled());
        // The first mixer's table is shown, to start from.
        EXPECT_EQ(dialog.Grid->rowCount(), PublishedMixer().Table.Rows());
        // The click is aimed at the left end, where the indicator is. Unticking enables the grid,
        // which already holds the first mixer's table.
        QTest::mouseClick(dialog.SameAsFirstCheckBox, Qt::LeftButton, {},
                          QPoint(6, dialog.SameAsFirstCheckBox->height() / 2));
        EXPECT_TRUE(dialog.Grid->isEnabled());
        // Selecting the old level first makes the typed -5 replace it rather than join it.
        dialog.RefLevelEdit->selectAll();
        QTest::keyClicks(dialog.RefLevelEdit, "-5");
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    };
    Form->MixerTable2->trigger();
    ASSERT_TRUE(Stage());
    EXPECT_EQ(Stage()->Mixer.RefLevel, -5);
    // Only the level was changed, so the table taken over from the first mixer has to come through
    // unaltered.
    EXPECT_EQ(Stage()->Mixer.Table, PublishedMixer().Table);
    EXPECT_EQ(Form->Undo1->text(), "Undo Second mixer table");
    Form->Undo1->trigger();
    // An empty mixer in the stage means that the first mixer's is used, so undo returns to that
    // and not to a copy of its table.
    EXPECT_TRUE(Stage()->Mixer.IsEmpty());
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

TEST_F(SecondIFSettingsTest, APlanLoadedWithoutASecondStageDoesNotInheritTheLastSecondMixer) {
    Form->SetMixer(PublishedMixer());
    Tick();
    Dialogs.DriveMixerDialog = [](TMixerDialog& dialog) {
        // Unticking and accepting at once is enough to give the stage a mixer of its own, a copy
        // of the first one's table.
        QTest::mouseClick(dialog.SameAsFirstCheckBox, Qt::LeftButton, {},
                          QPoint(6, dialog.SameAsFirstCheckBox->height() / 2));
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    };
    Form->MixerTable2->trigger();
    ASSERT_TRUE(Stage());
    ASSERT_FALSE(Stage()->Mixer.IsEmpty());
    TypeInto(Form->IF2Edit, "10700");

    // A map of one band without a second stage, loaded as a user loads it.
    const QString path = PathOf("single.ifm");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Main]\nIF_Freq=9000\nMaxOrderRX=9\nMaxOrderTX=5\nGapMode=0\nGap=3\nCount=1\n\n"
               "[Band_1]\nName=40\nFMin=7000\nFMax=7200\nSelected=-1\nTransform=1\n");
    // Closing writes out what is still buffered, so the window loads the complete file.
    file.close();
    Dialogs.FileNames.push_back(path);
    Form->Load1->trigger();
    ASSERT_FALSE(Stage());
    // Ticking builds a new stage after the load. The IF2 comes from its box, but the mixer has no
    // box on the page and has to start empty, not with the one set for the earlier plan.
    Tick();
    ASSERT_TRUE(Stage());
    EXPECT_EQ(Stage()->IF2, 10700); // the box's value is kept
    EXPECT_TRUE(Stage()->Mixer.IsEmpty());
    EXPECT_FALSE(Form->WorkingSet().Map().SecondStage->Mixer.Table);
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

} // namespace
} // namespace tarnwick::testing
