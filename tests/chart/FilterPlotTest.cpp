// The filter graph as a plot: its ticks, its legend and its title, in the window and the images.
#include "engine/Error.h"
#include "render/ChartAnnotation.h"
#include "render/FilterImage.h"
#include "render/LogTicks.h"
#include "render/TFilterPlot.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tarnwick {
namespace {

// Labelled and Minor list the expected ticks in ascending order; a frequency belongs to one list
// or the other.
struct TTicksCase {
    const char* Name;
    double Lo;
    double Hi;
    std::vector<double> Labelled;
    std::vector<double> Minor;
};

class LogTicksTest : public ::testing::TestWithParam<TTicksCase> {};

TEST_P(LogTicksTest, LabelOneTwoAndFivePerDecade) {
    const TLogTicks ticks = LogTicks(GetParam().Lo, GetParam().Hi);
    // Both sizes are asserted before the loops, so that a wrong count stops the test instead of
    // indexing past the end of the expected values.
    ASSERT_EQ(ticks.Labelled.size(), GetParam().Labelled.size());
    for (std::size_t i = 0; i < ticks.Labelled.size(); ++i)
        EXPECT_DOUBLE_EQ(ticks.Labelled[i], GetParam().Labelled[i]) << i;
    ASSERT_EQ(ticks.Minor.size(), GetParam().Minor.size());
    for (std::size_t i = 0; i < ticks.Minor.size(); ++i)
        EXPECT_DOUBLE_EQ(ticks.Minor[i], GetParam().Minor[i]) << i;
}

// Both ends of the range count: 1 and 10 are labelled in the first case, and 0.7 is a minor tick
// in the second. Between 3.5 and 4.5 there is no 1, 2 or 5 to label, which leaves the minor tick
// at 4. A range of no width gives no ticks, even at 5.
INSTANTIATE_TEST_SUITE_P(
    Ranges, LogTicksTest,
    ::testing::Values(
        TTicksCase{"OneDecade", 1, 10, {1, 2, 5, 10}, {3, 4, 6, 7, 8, 9}},
        TTicksCase{
            "AcrossTwoDecades", 0.7, 25, {1, 2, 5, 10, 20}, {0.7, 0.8, 0.9, 3, 4, 6, 7, 8, 9}},
        TTicksCase{"InsideADecade", 3.5, 4.5, {}, {4}}, TTicksCase{"NoRange", 5, 5, {}, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Over seven decades only the powers of ten keep their labels; every other multiple is a minor
// tick.
TEST(LogTicks, CrowdedRangesLabelOnlyThePowersOfTen) {
    // Eight powers of ten run from 0.001 to 10000, so index 0 is 10^-3 and index 7 is 10^4.
    const TLogTicks ticks = LogTicks(0.001, 10000);
    ASSERT_EQ(ticks.Labelled.size(), 8u);
    for (std::size_t i = 0; i < ticks.Labelled.size(); ++i)
        EXPECT_DOUBLE_EQ(ticks.Labelled[i], std::pow(10.0, static_cast<double>(i) - 3)) << i;
    // Seven decades with the multiples 2 to 9 in each make 56 minor ticks; 2 and 5 have moved here
    // from the labels.
    EXPECT_EQ(ticks.Minor.size(), 7u * 8u);
}

// A picture of a 40 m band with both masks, the Butterworth responses, a filter model and an
// entry it falls short of.
TFilterPicture FullPicture() {
    // Each part that the legend can name is filled in, so a test can remove some and see which
    // entries go.
    TFilterPicture picture;
    picture.GuardRange = TPassband{6.8, 7.4};
    picture.Passband = TPassband{6.8, 7.4};
    picture.RxMask = {{2, 3, 40}, {15, 16, 70}};
    picture.TxMask = {{14, 15, 30}};
    picture.RxPoles = 5;
    picture.TxPoles = 3;
    picture.BandFilter =
        TPictureFilter{TBandFilter{TButterworthModel{5, 7000, 7200}, ""}, 7000, 7200};
    picture.Shortfalls = {{15, 16, 70}};
    return picture;
}

// The names come back in the legend's item order, which is what the order checks compare.
QStringList LegendNames(const TFilterPlot& plot) {
    QStringList names;
    for (int i = 0; i < plot.legend->itemCount(); ++i) {
        // A legend wrapped onto lines leaves the last line's cells after its entries empty.
        if (auto* item = qobject_cast<QCPPlottableLegendItem*>(plot.legend->item(i)))
            names << item->plottable()->name();
    }
    return names;
}

// Lays an unshown plot out at its size, as an image does.
void LayOut(TFilterPlot& plot) {
    // The returned pixmap is dropped: drawing it is what brings the rectangles up to date. Call
    // this after a change of size, picture or title and before reading any geometry.
    plot.toPixmap(plot.width(), plot.height());
}

TEST(FilterPlot, TheLegendListsWhatIsDrawnInOneOrderBelowThePlotArea) {
    TFilterPlot plot;
    plot.resize(1000, 500);
    plot.SetPicture(FullPicture());
    LayOut(plot);
    EXPECT_EQ(LegendNames(plot),
              (QStringList{"Guard range", "RX mask", "RX filter, 5 poles", "TX mask",
                           "TX filter, 3 poles", "Band filter: 5-pole model 7000..7200 kHz",
                           "Short of requirement"}));
    EXPECT_TRUE(plot.legend->visible());
    // Outside the plot area: it hides no curve.
    EXPECT_FALSE(plot.legend->outerRect().intersects(plot.axisRect()->outerRect()));
    EXPECT_GE(plot.legend->outerRect().top(), plot.axisRect()->outerRect().bottom());

    // Fewer lines keep their order; a narrow plot wraps the legend onto more lines.
    TFilterPicture fewer = FullPicture();
    // The transmit mask goes but its poles stay, so "TX filter, 3 poles" remains in the legend: a
    // mask and its response are listed independently. The names can be read straight after
    // SetPicture, without a layout.
    fewer.TxMask.clear();
    fewer.BandFilter.reset();
    fewer.Shortfalls.clear();
    plot.SetPicture(fewer);
    EXPECT_EQ(LegendNames(plot),
              (QStringList{"Guard range", "RX mask", "RX filter, 5 poles", "TX filter, 3 poles"}));
    plot.resize(300, 400);
    plot.SetPicture(FullPicture());
    LayOut(plot);
    // At 1000 pixels wide the same seven entries were laid out clear of the plot area; at 300 they
    // need more than one row, and the legend must still fit the width.
    EXPECT_GT(plot.legend->rowCount(), 1);
    EXPECT_LE(plot.legend->minimumOuterSizeHint().width(), 300);
    EXPECT_FALSE(plot.legend->outerRect().intersects(plot.axisRect()->outerRect()));

    // Nothing drawn: no empty legend box.
    plot.Clear();
    LayOut(plot);
    EXPECT_EQ(plot.legend->itemCount(), 0);
    EXPECT_FALSE(plot.legend->visible());
}

TEST(FilterPlot, TheTitleLineShowsOnlyWithText) {
    TFilterPlot plot;
    plot.resize(800, 400);
    plot.SetPicture(FullPicture());
    LayOut(plot);
    // This is the top of the plot area without a title, the reference for both checks below: a
    // title pushes the area down, and an empty one gives the space back exactly.
    const int without = plot.axisRect()->outerRect().top();
    plot.SetTitle(QStringLiteral("Band 40m   IF 8867 kHz"));
    LayOut(plot);
    EXPECT_EQ(plot.Title(), "Band 40m   IF 8867 kHz");
    EXPECT_GT(plot.axisRect()->outerRect().top(), without);
    plot.SetTitle({});
    LayOut(plot);
    EXPECT_EQ(plot.axisRect()->outerRect().top(), without);
}

TEST(BandFilterName, OneWordingForModelsAndFiles) {
    // The C locale fixes the decimal point, so the expected 7200.5 does not depend on the
    // machine's settings.
    const QLocale numbers = QLocale::c();
    EXPECT_EQ(BandFilterName(TBandFilter{TButterworthModel{5, 7000, 7200.5}, ""}, numbers),
              "Band filter: 5-pole model 7000..7200.5 kHz");
    auto curve = std::make_shared<const TFilterCurve>(std::vector<double>{1000, 7100, 20000},
                                                      std::vector<double>{60, 1.5, 55});
    EXPECT_EQ(BandFilterName(TBandFilter{curve, "presel.s2p"}, numbers), "Band filter: presel.s2p");
    // The file's folders are left out of the name, so a full path and a bare file name give the
    // same legend entry.
    EXPECT_EQ(BandFilterName(TBandFilter{curve, "/home/a/filters/presel.s2p"}, numbers),
              "Band filter: presel.s2p");
}

TEST(FilterImage, IsOfItsOwnSizeWithTheHeaderLineAbove) {
    // The size is left at its default, 1000 by 500, and the header line is counted within it.
    TFilterImage image{FullPicture(), TFilterImageTitle{}};
    image.Title->Header.MapName = QStringLiteral("hf.ifm");
    image.Title->Header.IFKHz = QStringLiteral("8867");
    image.Title->Header.Gap = QStringLiteral("3");
    image.Title->Header.Band = QStringLiteral("40m");
    // The header's 70 dB, -60 dBc and -90 dBm come from these default targets; the orders and the
    // view are defaults as well.
    image.Title->Header.Targets = TTargets{};
    EXPECT_EQ(RenderFilterImage(image).size(), QSize(1000, 500));
    EXPECT_EQ(ChartHeaderText(image.Title->Header, image.Title->View),
              "Map: hf.ifm   Band: 40m   IF: 8867 kHz   Orders: RX 0, TX 0   View: RX+TX   "
              "Targets: rejection 70 dB, emission limit -60 dBc, wanted level -90 dBm   Gap: 3 %");
    // A height of 20 pixels is refused with an error instead of giving a cramped picture.
    image.Size = QSize(600, 20);
    EXPECT_THROW(RenderFilterImage(image), TError);
}

} // namespace
} // namespace tarnwick
