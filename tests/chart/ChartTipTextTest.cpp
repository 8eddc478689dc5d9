/*
 * Checks the text a chart gives for a pointer over a band's row. ChartTipText turns the pointer's
 * x into a frequency, prefers a mark within three pixels, then a range on the receive or transmit
 * side that the pointer's y selects, and otherwise gives the frequency alone. Without a usable
 * scale or band it hands back the proposed text. BirdieTipText works from its own list and returns
 * an empty optional when no birdie answers. The one-band tests use a scale of one pixel per kHz,
 * so their expected numbers can be worked out by hand.
 */
#include "ChartTestData.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;

// The band is an index into the plan and may lie outside it. The tip is compared as a whole
// string, so its spacing counts too.
struct TipCase {
    const char* name;
    std::int32_t band;
    TChartPoint pointer;
    TSpurView view;
    const char* tip;
};

class WorkedExampleTip : public ::testing::TestWithParam<TipCase> {};

TEST_P(WorkedExampleTip, TipForTip) {
    const TipCase& c = GetParam();
    EXPECT_EQ(ChartTipText(c.pointer, WorkedRow, WorkedColumn0, c.band, WorkedExamplePlan(),
                           WorkedExampleSpurs(), 3431, 840, c.view, "proposed"),
              c.tip);
}

constexpr auto Both = TSpurView::svBoth;
constexpr const char* RxRange = "29.693   [RX]  29.399...30.591  2*LO-RF";
constexpr const char* TxRange = "29.693   [TX]  29.399...30.591  2*LO-RF";
constexpr const char* TenMark = "29.557   [RX]  9*LO-6*RF";

// From x 500 to 478 the frequency falls by 126 kHz, about 5.7 kHz a pixel. In this row y up to 50
// is the receive side, 51 to 53 the strip and 54 onwards the transmit side. A mark answers at any
// of the tested heights, from x 473 to 479, and beats the receive range that covers the same
// frequency. Left of the area, at x 10, the scale is simply carried on.
INSTANTIATE_TEST_SUITE_P(
    Pointers, WorkedExampleTip,
    ::testing::Values(
        TipCase{"UpperHalfNamesTheReceiveRange", Band10, {500, 45}, Both, RxRange},
        TipCase{"LowerHalfNamesTheTransmitRange", Band10, {500, 58}, Both, TxRange},
        TipCase{"MiddleStripGivesTheFrequencyAlone", Band10, {500, 52}, Both, "29.693"},
        TipCase{"LastReceiveLine", Band10, {500, 50}, Both, RxRange},
        TipCase{"FirstStripLine", Band10, {500, 51}, Both, "29.693"},
        TipCase{"LastStripLine", Band10, {500, 53}, Both, "29.693"},
        TipCase{"FirstTransmitLine", Band10, {500, 54}, Both, TxRange},
        TipCase{"MarkAtTheTop", Band10, {478, 40}, Both, TenMark},
        TipCase{"MarkInTheStrip", Band10, {478, 52}, Both, TenMark},
        TipCase{"MarkAtTheBottom", Band10, {478, 63}, Both, TenMark},
        TipCase{"MarkReachLeft", Band10, {473, 45}, Both, TenMark},
        TipCase{"MarkReachRight", Band10, {479, 58}, Both, TenMark},
        TipCase{
            "PastTheMarkReach", Band10, {480, 45}, Both, "29.579   [RX]  29.399...30.591  2*LO-RF"},
        TipCase{"BeforeTheMarkReach", Band10, {472, 52}, Both, "29.533"},
        TipCase{
            "TransmitViewHasNoMarkNorReceiveRange", Band10, {478, 45}, TSpurView::svTX, "29.567"},
        TipCase{"ReceiveViewHasNoTransmitRange", Band10, {500, 58}, TSpurView::svRX, "29.693"},
        TipCase{"OverTheBandColumn", Band10, {10, 45}, Both, "26.891"},
        TipCase{"EqualMarksNameTheFirst", Band40, {222, 50}, Both, "7.094   [RX]  8*RF-3*LO"},
        TipCase{"IndexPastThePlan", 10, {500, 45}, Both, "proposed"},
        TipCase{"IndexBelowZero", -1, {500, 45}, Both, "proposed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChartTipText, UsesTheGivenDecimalSeparator) {
    EXPECT_EQ(ChartTipText({500, 45}, WorkedRow, WorkedColumn0, Band10, WorkedExamplePlan(),
                           WorkedExampleSpurs(), 3431, 840, Both, "10", ','),
              "29,693   [RX]  29,399...30,591  2*LO-RF");
}

// One band at 1 px per kHz: the pointer at x stands for (x + 843) kHz; transmit from y 12.
std::string OneBandTip(const TSpurs& spurs, TChartPoint pointer, std::int32_t span = OneBandSpan,
                       std::int32_t column0Width = WorkedColumn0) {
    // The proposed text is "B", so a result of "B" means that no tip was worked out.
    return ChartTipText(pointer, OneBandRow, column0Width, 0, OneBandPlan(), spurs, span,
                        OneBandLeadIn, Both, "B");
}

// At x 657 the pointer stands for 1.500 MHz, inside all three ranges: order 7 loses to order 3,
// and the earlier of the two third-order entries wins. At x 457, 1.300 MHz, just the seventh-order
// range is left.
TEST(ChartTipText, LowestOrderUnderThePointerWinsThenListOrder) {
    TSpurs spurs;
    AddSpur(spurs, 0, 3, 4, 1.2, 1.8, trLOminusRF, false, true);   // order 7
    AddSpur(spurs, 0, 0, 3, 1.4, 1.6, trLOminusRF, false, true);   // order 3
    AddSpur(spurs, 0, 3, 0, 1.45, 1.55, trLOminusRF, false, true); // order 3, later
    EXPECT_EQ(OneBandTip(spurs, {657, 15}), "1.500   [TX]  1.400...1.600  3*LO");
    EXPECT_EQ(OneBandTip(spurs, {457, 15}), "1.300   [TX]  1.200...1.800  3*RF+4*LO");
}

// The marks are drawn at x 657 and 659. From 658 both are one pixel away, so list order decides;
// 662 is five pixels from the first and three from the second.
TEST(ChartTipText, MarksWithinReachNameTheFirstInListOrder) {
    TSpurs spurs;
    AddSpur(spurs, 0, 5, -4, 1.5, 0, trLOminusRF, true, false);
    AddSpur(spurs, 0, 2, -1, 1.502, 0, trLOminusRF, true, false);
    EXPECT_EQ(OneBandTip(spurs, {658, 15}), "1.500   [RX]  5*RF-4*LO");
    EXPECT_EQ(OneBandTip(spurs, {662, 15}), "1.502   [RX]  2*RF-LO");
}

// The reach of three pixels extends past the area's left edge: x 54 still finds the mark at 57,
// while 53 falls back to its own 0.896 MHz.
TEST(ChartTipText, MarkAtTheAreaEdgeAnswersOverTheBandColumn) {
    TSpurs spurs;
    AddSpur(spurs, 0, 2, -2, 0.9, 0, trLOminusRF, true, false); // drawn at x 57
    EXPECT_EQ(OneBandTip(spurs, {54, 5}), "0.900   [RX]  2*RF-2*LO");
    EXPECT_EQ(OneBandTip(spurs, {53, 5}), "0.896");
}

// A range whose ends are equal gets no reach, unlike a mark: one pixel to either side gives the
// plain frequency.
TEST(ChartTipText, IfHarmonicAloneMatchesOnlyAtItsPixel) {
    TSpurs spurs;
    AddSpur(spurs, 0, 2, 0, 1.5, 1.5, trLOminusRF, false, true);
    EXPECT_EQ(OneBandTip(spurs, {657, 15}), "1.500   [TX]  1.500...1.500  2*RF");
    EXPECT_EQ(OneBandTip(spurs, {658, 15}), "1.501");
    EXPECT_EQ(OneBandTip(spurs, {656, 15}), "1.499");
}

struct NoScaleCase {
    const char* name;
    std::int32_t span;
    std::int32_t column0Width;
};

class ChartTipWithoutScale : public ::testing::TestWithParam<NoScaleCase> {};

// The pointer is exactly on the mark's usual x, so "B" shows that the missing scale is noticed
// before the spurs are searched for an answer.
TEST_P(ChartTipWithoutScale, KeepsTheProposedText) {
    TSpurs spurs;
    AddSpur(spurs, 0, 2, -2, 1.5, 0, trLOminusRF, true, false);
    EXPECT_EQ(OneBandTip(spurs, {657, 5}, GetParam().span, GetParam().column0Width), "B");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ChartTipWithoutScale,
    ::testing::Values(NoScaleCase{"NoSpan", 0, 56}, NoScaleCase{"NegativeSpan", -5, 56},
                      NoScaleCase{"AreaOfZeroWidth", OneBandSpan, 1256},
                      NoScaleCase{"BandColumnWiderThanTheRow", OneBandSpan, 2000}),
    [](const auto& info) { return std::string(info.param.name); });

// A birdie of the one band at 1.5 MHz, drawn at x 657, from 7 x LO1 - 8 x LO2.
TBirdie OneBandBirdie(double tunedMHz = 1.5) {
    // The order is the sum of the harmonics' magnitudes, 7 + 8 = 15. Band keeps its default, which
    // the tests that ask for band 0 rely on.
    TBirdie birdie;
    birdie.Tuned = tunedMHz;
    birdie.HarmLO1 = 7;
    birdie.HarmLO2 = -8;
    birdie.Sign = 1;
    birdie.Order = 15;
    return birdie;
}

constexpr const char* BirdieAt1500 = "1.500   [birdie]  7*LO1-8*LO2   order 15";

struct BirdieTipCase {
    const char* name;
    std::int32_t x;
    const char* tip; // none: no birdie answers
};

class BirdieTip : public ::testing::TestWithParam<BirdieTipCase> {};

TEST_P(BirdieTip, TipForPointer) {
    const std::vector<TBirdie> birdies{OneBandBirdie()};
    const auto tip = BirdieTipText({GetParam().x, 5}, OneBandRow, WorkedColumn0, 0, OneBandPlan(),
                                   birdies, OneBandSpan, OneBandLeadIn);
    // A missing tip needs its own branch, because it stands for an empty optional and must not be
    // compared as a null character pointer.
    if (GetParam().tip)
        EXPECT_EQ(tip, GetParam().tip);
    else
        EXPECT_EQ(tip, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Pointers, BirdieTip,
                         ::testing::Values(BirdieTipCase{"OnTheMark", 657, BirdieAt1500},
                                           BirdieTipCase{"ReachLeft", 654, BirdieAt1500},
                                           BirdieTipCase{"ReachRight", 660, BirdieAt1500},
                                           BirdieTipCase{"BeforeTheReach", 653, nullptr},
                                           BirdieTipCase{"PastTheReach", 661, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// The birdies are drawn at x 657 and 659. List order beats distance: x 659 is exactly on the
// second, yet the first is within reach and answers. At 661 the first is four pixels away, so the
// second does.
TEST(BirdieTipText, BirdiesWithinReachNameTheFirstInListOrder) {
    const std::vector<TBirdie> birdies{OneBandBirdie(1.5), OneBandBirdie(1.502)};
    const auto tipAt = [&](std::int32_t x) {
        return BirdieTipText({x, 5}, OneBandRow, WorkedColumn0, 0, OneBandPlan(), birdies,
                             OneBandSpan, OneBandLeadIn);
    };
    EXPECT_EQ(tipAt(659), BirdieAt1500);
    EXPECT_EQ(tipAt(661), "1.502   [birdie]  7*LO1-8*LO2   order 15");
}

TEST(BirdieTipText, AnotherBandsBirdieDoesNotAnswer) {
    TBirdie other = OneBandBirdie();
    other.Band = 1;
    const std::vector<TBirdie> birdies{other};
    EXPECT_EQ(BirdieTipText({657, 5}, OneBandRow, WorkedColumn0, 0, OneBandPlan(), birdies,
                            OneBandSpan, OneBandLeadIn),
              std::nullopt);
}

TEST(BirdieTipText, UsesTheGivenDecimalSeparator) {
    const std::vector<TBirdie> birdies{OneBandBirdie()};
    EXPECT_EQ(BirdieTipText({657, 5}, OneBandRow, WorkedColumn0, 0, OneBandPlan(), birdies,
                            OneBandSpan, OneBandLeadIn, ','),
              "1,500   [birdie]  7*LO1-8*LO2   order 15");
}

// A zero span leaves no scale, and index 1 is past the one-band plan. Both yield an empty
// optional, where ChartTipText would return the proposed text.
TEST(BirdieTipText, NoneWithoutAScaleOrOutsideThePlan) {
    const std::vector<TBirdie> birdies{OneBandBirdie()};
    EXPECT_EQ(BirdieTipText({657, 5}, OneBandRow, WorkedColumn0, 0, OneBandPlan(), birdies, 0,
                            OneBandLeadIn),
              std::nullopt);
    EXPECT_EQ(BirdieTipText({657, 5}, OneBandRow, WorkedColumn0, 1, OneBandPlan(), birdies,
                            OneBandSpan, OneBandLeadIn),
              std::nullopt);
}

} // namespace
} // namespace tarnwick
