/*
 * Clicks and types in the main window's controls and checks that the second IF page, with its
 * graph, list and map, follows the plan. The fixture starts without a second stage; a test adds
 * one through the check box, changes settings, then reads back the stage, the widgets, the undo
 * text or the saved files. The map is computed apart from the edit that asks for it, so tests that
 * read it wait for it first. File dialogs are answered from names set before the menu action is
 * triggered. The last test needs no window and checks the wording of one entry.
 */
#include "MainWindowFixture.h"
#include "PublishedTable.h"
#include "RoofingText.h"
#include "TChainListModel.h"
#include "TPairMapView.h"
#include "TSecondIFPage.h"
#include "render/TFilterPlot.h"
#include "render/TPairMapPlot.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolTip>
#include <QWheelEvent>

namespace tarnwick::testing {
namespace {

// The built-in plan (IF 8867 kHz) with the published mixer table and a second IF of 455 kHz,
// the "Second IF" page showing.
class SecondIFPageTest : public MainWindowTest {
  protected:
    // The lines after the base class's SetUp use Form, so that call has to stay first.
    void SetUp() override {
        MainWindowTest::SetUp();
        Form->SetMixer(PublishedMixer());
        Form->PageControl1->setCurrentWidget(Form->TabSheet5);
    }

    TSecondIFPage* Page() const { return Form->SecondIF; }
    // A click toggles the box: the first adds the second stage, the next one takes it away again.
    void Tick() { QTest::mouseClick(Form->SecondIFCheckBox, Qt::LeftButton); }
    // Empty while the plan has no second stage, so check it before dereferencing.
    const std::optional<TSecondStage>& Stage() const { return Form->WorkingSet().SecondStage(); }

    // The list's rows as texts.
    std::vector<QStringList> ListRows() const {
        std::vector<QStringList> rows;
        for (int row = 0; row < Page()->Rows->rowCount(); ++row)
            rows.push_back(Page()->Rows->RowTexts(row));
        return rows;
    }

    // Brings the map view to the front and waits up to 30 seconds for its values. Being not busy
    // is not enough, since that also holds before a first map has been started. ASSERT_TRUE
    // returns from the function on failure, which is why this helper returns void.
    void ShowMap() {
        Page()->Views->setCurrentWidget(Page()->Map);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !Page()->Map->Busy() && Page()->Map->Plot->Values(); }, 30000));
    }
};

TEST_F(SecondIFPageTest, WithoutASecondStageThePageExplainsItselfAndOffersTheCheckBox) {
    // Tabs count from 0, so this is the fifth one.
    EXPECT_EQ(Form->PageControl1->tabText(4), "Second IF");
    EXPECT_EQ(Page()->Stack->currentIndex(), 0);
    EXPECT_TRUE(Page()->Explanation->text().contains("roofing filter"));
    EXPECT_TRUE(Page()->Explanation->isVisible());
    // The one check box, at the top of the page, above the explanation.
    QCheckBox* tick = Form->SecondIFCheckBox;
    ASSERT_TRUE(tick->isVisible());
    // Both edges are mapped into the page's coordinates before they are compared: the bottom of
    // the check box has to lie above the top of the explanation.
    EXPECT_LT(tick->mapTo(Page(), QPoint(0, tick->height())).y(),
              Page()->Explanation->mapTo(Page(), QPoint(0, 0)).y());
    EXPECT_FALSE(Form->IF2Edit->isEnabled());
    // The click lands 6 pixels from the right edge, so the whole width of the check box has to
    // react, not just its indicator.
    QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(tick->width() - 6, tick->height() / 2));
    ASSERT_TRUE(Stage());
    EXPECT_TRUE(Form->IF2Edit->isEnabled());
    EXPECT_EQ(Page()->Stack->currentIndex(), 1);
    EXPECT_TRUE(tick->isVisible());
    EXPECT_EQ(Form->Undo1->text(), "Undo Second IF");
    // One undo has to take back the stage, the page shown in the stack and the tick together.
    Form->Undo1->trigger();
    EXPECT_FALSE(Stage());
    EXPECT_EQ(Page()->Stack->currentIndex(), 0);
    EXPECT_FALSE(tick->isChecked());
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

TEST_F(SecondIFPageTest, TheGraphNamesThePlanAndTheListPutsWhatIsInBandFirst) {
    Tick();
    // The 455 kHz, 15 kHz and 70 dB shown here are the values a freshly ticked stage starts with;
    // the test types nothing.
    EXPECT_EQ(Page()->Plot->Title(), "Roofing filter   IF1 8867 kHz   IF2 455 kHz   B 15 kHz   "
                                     "Target 70.0 dB");
    EXPECT_TRUE(Page()->Plot->HasPicture());
    EXPECT_FALSE(Page()->Plot->Picture().RxMask.empty());
    // The second image of band 160 (LO above the band): 2 x 455 kHz below the tuned frequency.
    const std::vector<QStringList> rows = ListRows();
    ASSERT_FALSE(rows.empty());
    const auto image = std::find_if(
        rows.begin(), rows.end(), [](const QStringList& row) { return row[0] == "second image"; });
    ASSERT_NE(image, rows.end());
    // LO2 is 8867 + 455 = 9322 kHz, and the image lies 455 kHz on its other side: 9322 + 455 =
    // 9777 kHz, shown in MHz.
    EXPECT_EQ((*image)[TChainListModel::AtIF1], "9.777");
    // With LO1 above the band, 910 kHz higher at the first IF means 910 kHz lower at the antenna,
    // so 1.800 - 2.000 MHz becomes 0.890 - 1.090.
    EXPECT_EQ((*image)[TChainListModel::Range], "0.890 - 1.090");
    EXPECT_EQ((*image)[TChainListModel::Required], "70.0");
    // In band first: entries, then birdies, then the rest.
    bool outOfBand = false;
    // The flag goes up at the first row with an empty in-band text and stays up, so an in-band row
    // found after it fails the test with its own text.
    for (const QStringList& row : rows) {
        if (row[TChainListModel::InBand].isEmpty())
            outOfBand = true;
        else
            EXPECT_FALSE(outOfBand) << row.join(' ').toStdString();
    }
    EXPECT_TRUE(Page()->Summary->text().startsWith("Roofing filter: "));
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

TEST_F(SecondIFPageTest, TheGraphsTipNamesTheEntriesThatSetTheMask) {
    Tick();
    TFilterPlot* plot = Page()->Plot;
    // The pixel positions taken from the axes below depend on the current layout, so the plot is
    // drawn first.
    plot->replot();
    const QPoint at(static_cast<int>(std::lround(plot->xAxis->coordToPixel(9.777))),
                    plot->axisRect()->rect().center().y());
    QHelpEvent rest(QEvent::ToolTip, at, plot->mapToGlobal(at));
    // The tool tip event is sent straight to the plot instead of waiting for the pointer to rest.
    // sendEvent returns after the handler has run, so the tip can be read at once.
    QApplication::sendEvent(plot, &rest);
    EXPECT_TRUE(QToolTip::text().contains("second image 9.777 MHz   IF1-LO2   order 2   70.0 dB"))
        << QToolTip::text().toStdString();
}

TEST_F(SecondIFPageTest, TheWheelZoomsTheMapAndTheRangesFollow) {
    Tick();
    ShowMap();
    TPairMapPlot* plot = Page()->Map->Plot;
    const QPoint centre = plot->axisRect()->rect().center();
    // An angle of 120 is one notch of an ordinary wheel, turned away from the user.
    QWheelEvent wheel(centre, plot->mapToGlobal(centre), {}, {0, 120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(plot, &wheel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Page()->Map->RangesChosen(); }, 5000));
    // The full map has 1001 IF1 values, and it may still be drawn and idle just after the wheel
    // event. Asking for fewer values tells the zoomed map from the old one.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !Page()->Map->Busy() && Page()->Map->Plot->Values()->IF1Count < 1001; },
        30000));
    const auto ranges = Page()->Map->Ranges();
    ASSERT_TRUE(ranges);
    // The map drawn and the ranges chosen have to start at the same IF1, or the picture would
    // belong to other ranges than the page reports.
    EXPECT_EQ(Page()->Map->Plot->Values()->FirstIF1, ranges->FirstIF1);
    EXPECT_GE(ranges->FirstIF2, 1);
}

TEST_F(SecondIFPageTest, TheListFollowsTheBandListAndSortsByAClickOnAColumn) {
    Tick();
    ClickRow(2); // 40 m
    EXPECT_EQ(Page()->BandBox->currentText(), "40");
    QHeaderView* header = Page()->List->horizontalHeader();
    // The header takes its clicks on the viewport, so the position is the column's left edge
    // there, plus 5 pixels to land inside it.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(TChainListModel::Order) + 5, 5));
    const std::vector<QStringList> rows = ListRows();
    // Neighbours may share an order, hence less or equal. The texts are turned into numbers
    // because as text "15" would sort before "2".
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE(rows[i - 1][TChainListModel::Order].toInt(),
                  rows[i][TChainListModel::Order].toInt());
}

TEST_F(SecondIFPageTest, TypingIF2RedrawsTheGraphAndTheList) {
    Tick();
    const std::vector<QStringList> before = ListRows();
    // This IF2 lies above IF1, which the stage accepts: LO2 becomes 8867 + 10700 = 19567 kHz.
    TypeInto(Form->IF2Edit, "10700");
    EXPECT_TRUE(Page()->Plot->Title().contains("IF2 10700 kHz"));
    EXPECT_NE(ListRows(), before);
}

TEST_F(SecondIFPageTest, TheWantedLevelAtTheSecondMixerIsAStepOfTheStage) {
    Tick();
    EXPECT_EQ(Page()->WantedLevel2Edit->text(), "-90");
    TypeInto(Page()->WantedLevel2Edit, "-60");
    ASSERT_TRUE(Stage());
    EXPECT_EQ(Stage()->WantedLevel, -60);
    EXPECT_EQ(Form->Undo1->text(), "Undo Second wanted level");
    Form->Undo1->trigger();
    // Undo leaves the level unset rather than storing -90; the box shows -90 because an unset
    // level falls back to the first mixer's.
    EXPECT_FALSE(Stage()->WantedLevel);
    EXPECT_EQ(Page()->WantedLevel2Edit->text(), "-90");
}

TEST_F(SecondIFPageTest, TheMapLiesAroundThePairAndAClickPicksOneAsOneUndoStep) {
    Tick();
    ShowMap();
    const auto& values = Page()->Map->Plot->Values();
    // The map reaches 500 kHz to each side of IF1 and 50 kHz to each side of IF2: 8867 - 500 =
    // 8367 with 1001 values, 455 - 50 = 405 with 101 values, both in steps of 1 kHz.
    EXPECT_EQ(values->FirstIF1, 8367);
    EXPECT_EQ(values->IF1Count, 1001);
    EXPECT_EQ(values->FirstIF2, 405);
    EXPECT_EQ(values->IF2Count, 101);
    EXPECT_EQ(Page()->Map->Plot->Mark(), (std::pair{8867, 455}));
    EXPECT_EQ(Page()->Map->Plot->Scale->axis()->label(), "Score (sum of 1/order)");

    TPairMapPlot* plot = Page()->Map->Plot;
    const QPoint at(static_cast<int>(plot->xAxis->coordToPixel(8900)),
                    static_cast<int>(plot->yAxis->coordToPixel(470)));
    // Cutting the position to whole pixels can shift it off 8900 and 470, so the expected pair is
    // read back from the plot at the very pixel that gets clicked.
    const QString if1 = QString::number(plot->IF1At(at.x()));
    const QString if2 = QString::number(plot->IF2At(at.y()));
    QTest::mouseClick(plot, Qt::LeftButton, {}, at);
    EXPECT_EQ(Form->Edit1->text(), if1);
    EXPECT_EQ(Form->IF2Edit->text(), if2);
    EXPECT_EQ(Form->Undo1->text(), "Undo Pair");
    // The click changed both IFs, and a single undo has to bring both back.
    Form->Undo1->trigger();
    EXPECT_EQ(Form->Edit1->text(), "8867");
    EXPECT_EQ(Form->IF2Edit->text(), "455");
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

TEST_F(SecondIFPageTest, ANewSettingNeverLeavesAnOlderMapDrawn) {
    Tick();
    ShowMap();
    TypeInto(Form->IF2Edit, "460");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Page()->Map->Busy(); }, 30000));
    // 460 - 50 = 410; a map left from the earlier IF2 would still start at 405.
    EXPECT_EQ(Page()->Map->Plot->Values()->FirstIF2, 410);
    EXPECT_TRUE(Page()->Map->ValuesCurrent());
}

TEST_F(SecondIFPageTest, TheGraphTheListAndTheMapAreSaved) {
    Tick();
    // The names are used in the order of the actions below: the graph first, then the list.
    Dialogs.FileNames = {PathOf("roofing.png"), PathOf("chain.csv")};
    Form->Saveroofinggraph1->trigger();
    Form->Savechainlist1->trigger();
    // An image that cannot be loaded has size 0 x 0, so this also catches a file that was not
    // written.
    EXPECT_EQ(QImage(PathOf("roofing.png")).size(), QSize(1000, 500));
    // Its drawing as SVG is titled with its own view, not the Filters page's.
    Dialogs.FileNames = {PathOf("roofing.svg")};
    Form->Saveroofinggraph1->trigger();
    QFile svg(PathOf("roofing.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<title>Roofing filter</title>"));
    QFile chain(PathOf("chain.csv"));
    ASSERT_TRUE(chain.open(QIODevice::ReadOnly));
    const QByteArray comment = chain.readLine();
    EXPECT_TRUE(comment.startsWith("# Map: default.ifm   Band: 160   IF: 8867 kHz   IF2: 455 kHz   "
                                   "Orders: RX 15, TX 7, RX2 15"))
        << comment.toStdString();
    // readLine keeps the line end, so the expected header carries it too.
    EXPECT_EQ(chain.readLine(), "Band,Kind,AtIF1_MHz,FreqLo_MHz,FreqHi_MHz,Product,Order,InBand,"
                                "Level_dBc,Required_dB,Poles\n");

    ShowMap();
    Dialogs.FileNames = {PathOf("pairs.png"), PathOf("pairs.csv")};
    Form->Savepairmapimage1->trigger();
    Form->Savepairmapdata1->trigger();
    EXPECT_EQ(QImage(PathOf("pairs.png")).size(), QSize(1000, 500));
    QFile pairs(PathOf("pairs.csv"));
    ASSERT_TRUE(pairs.open(QIODevice::ReadOnly));
    EXPECT_EQ(pairs.readLine(), "IF1_kHz,IF2_kHz,Quality,Feasible\n");
    int lines = 0;
    // A blank line would still hold its line end, so an empty result means the end of the file.
    // The header is already read, which leaves one line for each pair: 1001 * 101 = 101101.
    while (!pairs.readLine().isEmpty())
        ++lines;
    EXPECT_EQ(lines, 1001 * 101);
    EXPECT_TRUE(Dialogs.Errors.isEmpty()) << Dialogs.Errors.join('\n').toStdString();
}

TEST_F(SecondIFPageTest, AChainWithoutASecondLOSaysWhy) {
    Tick();
    Form->Scheme2ComboBox->setCurrentIndex(2); // IF = RF + LO: LO2 = IF2 - IF1, below 0 here
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it. LO2 would be 455 - 8867 = -8412 kHz; the page answers with a note, no
    // picture and an empty list, not with an error dialog.
    emit Form->Scheme2ComboBox->activated(2);
    EXPECT_TRUE(Page()->Note->isVisible());
    EXPECT_TRUE(Page()->Note->text().contains("8867")) << Page()->Note->text().toStdString();
    EXPECT_FALSE(Page()->Plot->HasPicture());
    EXPECT_EQ(Page()->Rows->rowCount(), 0);
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

// An HF up-converter planned in the window: IF1 45 MHz, IF2 455 kHz with LO2 below IF1; saved,
// loaded and saved again, the map is the same byte for byte, its second stage included.
TEST_F(SecondIFPageTest, ASecondStageIsSavedAndLoadedByteForByte) {
    TypeInto(Form->Edit1, "45000");
    Tick();
    // This scheme puts LO2 at 45000 - 455 = 44545 kHz.
    Form->Scheme2ComboBox->setCurrentIndex(1);
    emit Form->Scheme2ComboBox->activated(1);
    TypeInto(Form->RoofingEdit, "20");
    TypeInto(Page()->WantedLevel2Edit, "-70");
    Dialogs.FileNames = {PathOf("up.ifm"), PathOf("up.ifm"), PathOf("again.ifm")};
    Form->Save1->trigger();
    // A copy, because the next click removes the stage from the working set. With it gone, what is
    // compared after loading can only come from the file.
    const TSecondStage saved = *Stage();
    Tick();
    EXPECT_FALSE(Stage());
    Form->Load1->trigger();
    ASSERT_TRUE(Stage());
    EXPECT_EQ(*Stage(), saved);
    EXPECT_TRUE(Form->SecondIFCheckBox->isChecked());
    EXPECT_EQ(Form->RoofingEdit->text(), "20");
    EXPECT_EQ(Form->Scheme2ComboBox->currentIndex(), 1);
    Form->Save1->trigger();
    QFile first(PathOf("up.ifm"));
    QFile second(PathOf("again.ifm"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    const QByteArray text = first.readAll();
    EXPECT_EQ(text, second.readAll());
    EXPECT_TRUE(text.contains("[Stage2]"));
    EXPECT_TRUE(Dialogs.Errors.isEmpty()) << Dialogs.Errors.join('\n').toStdString();
}

// The harmonics 1 and -1 become IF1-LO2, and the frequency is padded to three decimals, 44.09 to
// 44.090. Both pole counts are checked because only the count of one drops the plural s.
TEST(RoofingEntryTextTest, CountsOnePoleInTheSingular) {
    TRoofingEntry entry;
    entry.AtIF1 = 44.09;
    entry.HarmSig = 1;
    entry.HarmLO = -1;
    entry.Sign = -1;
    entry.Order = 2;
    entry.Kind = TResponseKind::rkImage;
    entry.Required = 12.5;
    entry.Poles = 1;
    EXPECT_EQ(RoofingEntryText(entry, '.'),
              "second image 44.090 MHz   IF1-LO2   order 2   12.5 dB, 1 pole");
    entry.Poles = 2;
    EXPECT_TRUE(RoofingEntryText(entry, '.').endsWith(", 2 poles"));
}

} // namespace
} // namespace tarnwick::testing
