/*
 * Checks the list of shapes computed for one chart row, without painting anything. The worked
 * example gives realistic rows, and a plan of one band at 1 px per kHz gives positions that can be
 * worked out by hand. Lists are mostly compared whole, and their order counts because later shapes
 * cover earlier ones: guard bar, band bar, spur bars, then marks. The last tests cover the order
 * colours and the separate shapes for birdies.
 */
#include "ChartTestData.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;

// A colour word holds red in its lowest byte, then green, then blue: 60 * 65536 + 60 * 256 + 255 =
// 3947775.
constexpr std::int32_t Rx3 = 3947775;    // 255, 60, 60
constexpr std::int32_t Tx3 = 3983615;    // 255, 200, 60
constexpr std::int32_t RxHigh = 9869055; // 255, 150, 150

TChartShapes WorkedShapes(std::int32_t band, TSpurView view) {
    // The span is 3431 kHz and the lead-in 840 kHz, over a drawing area of 657 - 57 = 600 px. A
    // band's lower edge lands at 57 + 840 * 600 / 3431 = 203.9, so x 204, and the upper edge of 10
    // m, 1700 kHz further on, at 501.2, so x 501.
    return ChartRowShapes(WorkedRow, WorkedColumn0, band, WorkedExamplePlan(), WorkedExampleSpurs(),
                          3431, 840, view);
}

struct ViewCase {
    const char* name;
    std::int32_t band;
    TSpurView view;
    TChartShapes shapes;
};

class WorkedExampleRow : public ::testing::TestWithParam<ViewCase> {};

TEST_P(WorkedExampleRow, ShapeForShape) {
    EXPECT_EQ(WorkedShapes(GetParam().band, GetParam().view), GetParam().shapes);
}

// The guard range of 10 m fills the whole drawing area, 57 to 657, so this band sets the common
// span.
const TChartShape Guard10 = ChartRectangle(57, 40, 657, 64, GuardColor);
const TChartShape Bar10 = ChartRectangle(204, 40, 501, 64, BandColor);
// The row's midline is y 52. The receive bar ends 2 px above it and the transmit bar starts 2 px
// below, which leaves a gap of 4 px.
const TChartShape Upper10 = ChartRectangle(449, 40, 657, 50, Rx3);
const TChartShape Lower10 = ChartRectangle(449, 54, 657, 64, Tx3);
const TChartShape Mark10 = ChartLine(476, 40, 64, RxHigh, 2);
// The guard range of 40 m begins about 210 kHz below the band, less than the lead-in of 840, so
// its bar starts at 57 + 630 * 600 / 3431 = 167 and not at 57.
const TChartShape Guard40 = ChartRectangle(167, 40, 277, 64, GuardColor);
const TChartShape Bar40 = ChartRectangle(204, 40, 239, 64, BandColor);
// Expected twice in the RX+TX row of 40 m: equal marks are not merged into one.
const TChartShape Mark40 = ChartLine(220, 40, 64, RxHigh, 2);

// The view is applied at paint time to the spur list of an RX+TX search.
INSTANTIATE_TEST_SUITE_P(
    Views, WorkedExampleRow,
    ::testing::Values(
        ViewCase{
            "TenMetresBoth", Band10, TSpurView::svBoth, {Guard10, Bar10, Upper10, Lower10, Mark10}},
        ViewCase{
            "TenMetresReceiveOnly", Band10, TSpurView::svRX, {Guard10, Bar10, Upper10, Mark10}},
        ViewCase{"TenMetresTransmitOnly", Band10, TSpurView::svTX, {Guard10, Bar10, Lower10}},
        ViewCase{"FortyMetresBoth", Band40, TSpurView::svBoth, {Guard40, Bar40, Mark40, Mark40}},
        ViewCase{"FortyMetresTransmitOnlyHasNoMarks", Band40, TSpurView::svTX, {Guard40, Bar40}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChartRowShapes, EveryBandStartsAtTheSameX) {
    for (std::int32_t band : ChartRows(WorkedExamplePlan())) {
        SCOPED_TRACE("band " + std::to_string(band));
        const TChartShapes shapes = WorkedShapes(band, TSpurView::svBoth);
        // Stops the test before shapes[1], the band bar, is read from a list that is too short.
        ASSERT_GE(shapes.size(), 2u);
        EXPECT_EQ(shapes[1].Left, 204);
    }
}

// One band 1000..2000 kHz at 1 px per kHz with X(f) = 57 + (f - 900) and midline 10.
TChartShapes OneBandShapes(const TSpurs& spurs, TSpurView view = TSpurView::svBoth,
                           std::int32_t span = OneBandSpan) {
    return ChartRowShapes(OneBandRow, WorkedColumn0, 0, OneBandPlan(), spurs, span, OneBandLeadIn,
                          view);
}

const TChartShape OneGuard = ChartRectangle(57, 0, 1257, 20, GuardColor);
const TChartShape OneBar = ChartRectangle(157, 0, 1157, 20, BandColor);

TEST(ChartRowShapes, MarksArePaintedOverTheBarsWhateverTheListOrder) {
    TSpurs spurs;
    // Frequencies are in MHz, and a second one of 0 makes the spur a mark: 1.5 MHz gives x 57 +
    // (1500 - 900) = 657. Its order is |2| + |-2| = 4. The next spur runs from 1.4 to 1.6 MHz and
    // so becomes bars from x 557 to 757.
    AddSpur(spurs, 0, 2, -2, 1.5, 0, trLOminusRF, true, false);
    AddSpur(spurs, 0, -1, 2, 1.4, 1.6, trLOminusRF, true, true);
    EXPECT_EQ(OneBandShapes(spurs),
              (TChartShapes{OneGuard, OneBar, ChartRectangle(557, 0, 757, 8, Rx3),
                            ChartRectangle(557, 12, 757, 20, Tx3),
                            ChartLine(657, 0, 20, RxOrderColor(4), 3)}));
}

struct MarkCase {
    std::int32_t order;
    std::int32_t penWidth;
    std::int32_t color;
};

class ChartMark : public ::testing::TestWithParam<MarkCase> {};

TEST_P(ChartMark, PenIsThickerUpToOrderFive) {
    TSpurs spurs;
    // The factors order - 1 and 1 add up to the wanted order. The mark is the last shape in the
    // list, at 57 + (1200 - 900) = 357.
    AddSpur(spurs, 0, GetParam().order - 1, 1, 1.2, 0, trLOminusRF, true, false);
    EXPECT_EQ(OneBandShapes(spurs).back(),
              ChartLine(357, 0, 20, GetParam().color, GetParam().penWidth));
}

// Orders 5 and 6 lie on the two sides of the change in pen width from 3 to 2; order 50 shows that
// width and colour stay the same from there on.
INSTANTIATE_TEST_SUITE_P(Orders, ChartMark,
                         ::testing::Values(MarkCase{2, 3, 2631935}, MarkCase{5, 3, 6579455},
                                           MarkCase{6, 2, RxHigh}, MarkCase{50, 2, RxHigh}));

TEST(ChartRowShapes, SpursOfOtherBandsAndTheThresholdFrequencyAreLeftOut) {
    TSpurs spurs;
    AddSpur(spurs, 1, 2, -2, 1.5, 0, trLOminusRF, true, false);
    // A second frequency of 0 would give a mark and a real upper end a bar; this tiny value gives
    // neither, although both sides are flagged.
    AddSpur(spurs, 0, 2, -2, 1.5, 0.0001, trLOminusRF, true, true); // neither point nor range
    EXPECT_EQ(OneBandShapes(spurs), (TChartShapes{OneGuard, OneBar}));
}

TEST(ChartRowShapes, IfHarmonicAloneGivesZeroWidthBars) {
    TSpurs spurs;
    // Both ends are 1.5 MHz, so left and right coincide at x 657. The bar is still listed, and
    // only in the lower half, since just the transmit side is flagged.
    AddSpur(spurs, 0, 2, 0, 1.5, 1.5, trLOminusRF, false, true);
    EXPECT_EQ(OneBandShapes(spurs),
              (TChartShapes{OneGuard, OneBar, ChartRectangle(657, 12, 657, 20, TxOrderColor(2))}));
}

// The row itself ends at x 1257, so whoever paints the shapes must expect positions outside it.
TEST(ChartRowShapes, RowBeyondTheCommonSpanIsNotClipped) {
    // A span of 600 kHz doubles the scale: the guard bar runs to 57 + 2 * 1200.
    EXPECT_EQ(OneBandShapes({}, TSpurView::svBoth, 600).front(),
              ChartRectangle(57, 0, 2457, 20, GuardColor));
}

// Rounding applies to the offset, before the 57 is added. Rounding 56.5 and 59.5 to even would
// give 56 and 60 for the guard bar, not the 57 and 59 expected.
TEST(ChartRowShapes, HalfPixelsGoToTheEvenNeighbour) {
    TBands bands;
    AddBand(bands, "tie", true, 1000, 1003, trLOminusRF);
    bands[0].GuardMin = 999;
    bands[0].GuardMax = 1005;
    bands[0].Feasible = true;
    // Half a pixel per kHz from 1000 kHz: -0.5, 1.5 and 2.5 px round to 0, 2 and 2.
    EXPECT_EQ(ChartRowShapes(OneBandRow, WorkedColumn0, 0, bands, {}, 2400, 0, TSpurView::svBoth),
              (TChartShapes{ChartRectangle(57, 0, 59, 20, GuardColor),
                            ChartRectangle(57, 0, 59, 20, BandColor)}));
}

// At a span of 1 kHz each kHz is 1200 px, so these guard edges would lie about 2.4 million million
// pixels away, far beyond 32 bits. Positions are held at plus or minus 2^24 = 16777216.
TEST(ChartRowShapes, FarPositionsAreHeldFarOutsideTheRow) {
    TBands bands = OneBandPlan();
    bands[0].GuardMin = -2000000000;
    bands[0].GuardMax = 2000000000;
    const TChartShapes shapes =
        ChartRowShapes(OneBandRow, WorkedColumn0, 0, bands, {}, 1, 0, TSpurView::svBoth);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].Left, -(1 << 24));
    EXPECT_EQ(shapes[0].Right, 1 << 24);
}

struct NoShapesCase {
    const char* name;
    std::int32_t index;
    std::int32_t column0Width;
    std::int32_t span;
};

class ChartRowWithoutShapes : public ::testing::TestWithParam<NoShapesCase> {};

TEST_P(ChartRowWithoutShapes, PaintsNothing) {
    TSpurs spurs;
    // The row has a spur to show, so an empty result comes from the bad index, column width or
    // span and not from a lack of spurs.
    AddSpur(spurs, 0, 2, -2, 1.5, 0, trLOminusRF, true, false);
    EXPECT_TRUE(ChartRowShapes(OneBandRow, GetParam().column0Width, GetParam().index, OneBandPlan(),
                               spurs, GetParam().span, OneBandLeadIn, TSpurView::svBoth)
                    .empty());
}

// The plan has one band, so index 1 is already past its end. A column of 1256 px puts the start of
// the drawing area at 1257, exactly the row's right edge, which leaves no width.
INSTANTIATE_TEST_SUITE_P(
    Rows, ChartRowWithoutShapes,
    ::testing::Values(NoShapesCase{"IndexBelowZero", -1, 56, OneBandSpan},
                      NoShapesCase{"IndexPastThePlan", 1, 56, OneBandSpan},
                      NoShapesCase{"NoSpan", 0, 56, 0}, NoShapesCase{"NegativeSpan", 0, 56, -5},
                      NoShapesCase{"AreaOfZeroWidth", 0, 1256, OneBandSpan},
                      NoShapesCase{"BandColumnWiderThanTheRow", 0, 2000, OneBandSpan}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrderColors, FollowTheRule) {
    // Receive colours are red 255 with green and blue at 20 times the order, up to 100 at order 5,
    // then 150 for all higher orders. Transmit colours keep green at 200 and vary blue alone in
    // the same steps.
    const std::int32_t rx[] = {1316095, 2631935, 3947775, 5263615, 6579455, 9869055};
    const std::int32_t tx[] = {1362175, 2672895, 3983615, 5294335, 6605055, 9881855};
    for (std::int32_t order = 1; order <= 6; ++order) {
        EXPECT_EQ(RxOrderColor(order), rx[order - 1]) << order;
        EXPECT_EQ(TxOrderColor(order), tx[order - 1]) << order;
    }
    EXPECT_EQ(RxOrderColor(50), 9869055);
    EXPECT_EQ(TxOrderColor(50), 9881855);
}

} // namespace
} // namespace tarnwick

namespace tarnwick {
namespace {

// A birdie on a band's lower edge sits where the band bar starts; other bands' birdies are not
// drawn on its row.
TEST(ChartBirdieShapes, ABirdieSitsOnItsTunedFrequencyInItsOwnRowOnly) {
    const TBands plan = testing::WorkedExamplePlan();
    TBirdie onEdge;
    onEdge.Band = testing::Band40;
    // The band edge is in kHz and the tuned frequency in MHz; dividing by 1000.0 rather than 1000
    // keeps the fraction for an edge that is not a whole MHz.
    onEdge.Tuned = plan[static_cast<std::size_t>(testing::Band40)].FMin / 1000.0;
    // Differs in its band alone. It has the same frequency and would land on the same x, so its
    // absence shows that birdies are chosen by band and not by position.
    TBirdie elsewhere = onEdge;
    elsewhere.Band = testing::Band10;
    const std::vector<TBirdie> birdies{onEdge, elsewhere};
    EXPECT_EQ(ChartBirdieShapes(testing::WorkedRow, testing::WorkedColumn0, testing::Band40, plan,
                                birdies, 3431, 840),
              (TChartShapes{ChartLine(204, 40, 64, BirdieColor, 1)}));
}

} // namespace
} // namespace tarnwick
