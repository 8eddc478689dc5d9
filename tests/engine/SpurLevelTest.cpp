#include "engine/SpurLevel.h"
#include "PublishedTable.h"
#include "WorkedExample.h"
#include "engine/Error.h"
#include "engine/NumberFormat.h"
#include "engine/QualityScore.h"
#include "engine/SpurReport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnwick {
namespace {

using testing::PublishedMixer;
using testing::WorkedExampleIF;
using testing::WorkedExamplePlan;
using testing::WorkedExampleSpurs;

std::vector<double> Levels(const TMixer& mixer, const TSpurs& spurs) {
    std::vector<double> levels;
    for (const TSpur& s : spurs)
        levels.push_back(SpurLevel(mixer, s));
    return levels;
}

// The thirteen entries of the worked example: receive spurs of high signal or LO harmonics lie
// beyond the 4 x 4 table, 2*IF is R(2, 0), 2*LO a cell not given, 4*LO-3*IF beyond the table in
// n, 2*LO-RF (receive and transmit) R(1, 2).
TEST(SpurLevel, WorkedExampleByHand) {
    const TMixer mixer = PublishedMixer();
    EXPECT_THAT(Levels(mixer, WorkedExampleSpurs()),
                ::testing::ElementsAre(-100, -100, -100, -100, -100, -100, -100, -100, -60, -100,
                                       -100, -35, -100));
}

TEST(SpurLevel, FloorHasNoDriveTerm) {
    TMixer mixer = PublishedMixer();
    mixer.Floor = -90;
    mixer.RxLevel = 20;
    mixer.TxLevel = -5;
    const std::vector<double> levels = Levels(mixer, WorkedExampleSpurs());
    EXPECT_EQ(levels[0], -90);  // 10*RF-LO, beyond the table
    EXPECT_EQ(levels[9], -90);  // 2*LO, cell not given
    EXPECT_EQ(levels[8], -65);  // 2*IF: -60 + (2 - 1) * (-5 - 0)
    EXPECT_EQ(levels[11], -35); // fundamental: no drive term either way
}

// At IF 3750 kHz the 80 m band has the receive spur 3*RF-LO at 3.750 MHz.
TEST(SpurLevel, ReceiveDriveTenDbAboveRefLiftsThreeByOneByTwenty) {
    TBands bands = BuiltInPlan();
    UpdateBandLimits(bands, 3750, 3, gmPercent);
    TSpurs spurs;
    SearchSpurs(bands, spurs, 3.75, 15, 7, TSpurView::svBoth);
    const auto threeByOne = std::ranges::find_if(spurs, [](const TSpur& s) {
        return s.IsRX && !s.IsTX && s.HarmSig == 3 && s.HarmLO == -1;
    });
    ASSERT_NE(threeByOne, spurs.end());

    TMixer mixer = PublishedMixer();
    mixer.RefLevel = -7;
    EXPECT_EQ(SpurLevel(mixer, *threeByOne), -72);
    mixer.RxLevel = 3;
    EXPECT_EQ(SpurLevel(mixer, *threeByOne), -52);
    mixer.TxLevel = 13; // the transmit drive leaves a receive spur alone
    EXPECT_EQ(SpurLevel(mixer, *threeByOne), -52);
    mixer.RxLevel.reset(); // back to the reference drive
    EXPECT_EQ(SpurLevel(mixer, *threeByOne), -72);
}

TEST(SpurLevel, ReportColumnAndStrongestFirst) {
    TMixer mixer = PublishedMixer();
    const TBadFreqInfos rows =
        BuildReport(WorkedExampleSpurs(), WorkedExamplePlan(), WorkedExampleIF, false,
                    TReportSort::rsLevel, &mixer, ',');
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0].Product, "2*LO-RF");
    EXPECT_EQ(LevelText(*rows[0].Level, ','), "-35,0");
    EXPECT_EQ(rows[1].Product, "2*IF");
    EXPECT_EQ(LevelText(*rows[1].Level, ','), "-60,0");
    EXPECT_EQ(LevelText(*rows[2].Level, ','), "-100,0");
    EXPECT_EQ(rows[2].BandName, "160"); // equal levels keep frequency order
    EXPECT_EQ(rows[8].BandName, "10");
    EXPECT_THAT((std::vector{rows[0].Shade, rows[1].Shade, rows[2].Shade, rows[3].Shade}),
                ::testing::ElementsAre(1, 3, 0, 0));
}

TEST(SpurLevel, WithoutTableTheReportIsUnchanged) {
    const TSpurs spurs = WorkedExampleSpurs();
    for (const TReportSort sort : {TReportSort::rsFrequency, TReportSort::rsOrder}) {
        EXPECT_EQ(BuildReport(spurs, WorkedExamplePlan(), WorkedExampleIF, false, sort, nullptr),
                  BuildReport(spurs, WorkedExamplePlan(), WorkedExampleIF, false,
                              sort == TReportSort::rsOrder));
    }
}

double OrderScore(const TMixer* mixer) {
    return EvaluateIFWith(WorkedExamplePlan(), 15, WorkedExampleIF, 7, true, true,
                          TWeighting::wtOrder, mixer);
}

// With the limit at -70 dBc only 2*IF (-60) and 2*LO-RF (-35) are left: in the report, the spur
// list the chart draws, and the score (two transmit runs, orders 2 and 3).
TEST(SpurLevel, LimitHidesAndUnhides) {
    TMixer mixer = PublishedMixer();
    mixer.Limit = -70;
    TSpurs shown = WorkedExampleSpurs();
    DropBelowLimit(shown, mixer);
    EXPECT_EQ(shown.size(), 2u);
    const TBadFreqInfos rows = BuildReport(shown, WorkedExamplePlan(), WorkedExampleIF, true,
                                           TReportSort::rsFrequency, &mixer);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Product, "2*IF");
    EXPECT_EQ(rows[1].Product, "2*LO-RF");
    EXPECT_DOUBLE_EQ(OrderScore(&mixer), 1.0 / 2 + 1.0 / 3);

    mixer.Limit = -100; // the floor itself is not below the limit
    shown = WorkedExampleSpurs();
    DropBelowLimit(shown, mixer);
    EXPECT_EQ(BuildReport(shown, WorkedExamplePlan(), WorkedExampleIF, true,
                          TReportSort::rsFrequency, &mixer)
                  .size(),
              13u);
    mixer.Limit.reset();
    shown = WorkedExampleSpurs();
    DropBelowLimit(shown, mixer);
    EXPECT_EQ(shown.size(), 13u);
    EXPECT_EQ(OrderScore(&mixer), OrderScore(nullptr));
    EXPECT_EQ(OrderScore(nullptr),
              EvaluateIF(WorkedExamplePlan(), 15, WorkedExampleIF, 7, true, true, true));
}

TEST(SpurLevel, LevelWeightingIsTheTotalPower) {
    TMixer mixer = PublishedMixer();
    const double expected = 11 * 1e-10 + 1e-6 + std::pow(10.0, -3.5);
    EXPECT_NEAR(EvaluateIFWith(WorkedExamplePlan(), 15, WorkedExampleIF, 7, true, true,
                               TWeighting::wtLevel, &mixer),
                expected, 1e-18);
    mixer.Limit = -50;
    EXPECT_DOUBLE_EQ(EvaluateIFWith(WorkedExamplePlan(), 15, WorkedExampleIF, 7, true, true,
                                    TWeighting::wtLevel, &mixer),
                     std::pow(10.0, -3.5));
    EXPECT_EQ(EvaluateIFWith(WorkedExamplePlan(), 15, WorkedExampleIF, 7, false, false,
                             TWeighting::wtLevel, &mixer),
              0);
    EXPECT_THROW(EvaluateIFWith(WorkedExamplePlan(), 15, WorkedExampleIF, 7, true, true,
                                TWeighting::wtLevel, nullptr),
                 TError);
    EXPECT_EQ(LevelQualityText(std::pow(10.0, -3.5), ','), "-35,0");
    EXPECT_EQ(LevelQualityText(0), "none");
}

// The wanted order has no drive term, so even a drive no reader lets through leaves it finite;
// the strongest levels the range allows (24 x 600 dBc) still sum to a finite power.
TEST(SpurLevel, ExtremeDrivesGiveFiniteLevelsAndScores) {
    TMixer mixer = PublishedMixer();
    mixer.RxLevel = std::numeric_limits<double>::infinity();
    mixer.RefLevel = -std::numeric_limits<double>::infinity();
    EXPECT_EQ(ReceiveLevel(mixer, 1, 2), -35);

    TMixer strongest;
    strongest.Table = TMixerTable(MaxTableSize, MaxTableSize);
    for (std::int32_t m = 0; m < MaxTableSize; ++m)
        for (std::int32_t n = 0; n < MaxTableSize; ++n)
            strongest.Table.SetRejection(m, n, 0);
    strongest.RefLevel = MinMixerLevel;
    strongest.RxLevel = MaxMixerLevel;
    strongest.TxLevel = MaxMixerLevel;
    EXPECT_EQ(ReceiveLevel(strongest, 25, 3), 24 * 600);
    const double score = EvaluateIFWith(WorkedExamplePlan(), 50, WorkedExampleIF, 50, true, true,
                                        TWeighting::wtLevel, &strongest);
    EXPECT_TRUE(std::isfinite(score));
    EXPECT_GT(score, 0);
}

TEST(MixerTable, LevelRange) {
    EXPECT_EQ(CheckedMixerLevel(-300, "-300"), -300);
    EXPECT_EQ(CheckedMixerLevel(300, "3e2"), 300);
    EXPECT_THAT([] { CheckedMixerLevel(300.5, "300.5"); },
                ::testing::ThrowsMessage<TError>("'300.5' is not in -300..300"));
    EXPECT_THAT([] { CheckedMixerLevel(-1e308, "-1e308"); },
                ::testing::ThrowsMessage<TError>("'-1e308' is not in -300..300"));
}

TEST(MixerTable, CellsAndSize) {
    TMixerTable table = testing::PublishedTable();
    EXPECT_EQ(table.Rejection(1, 3), 40.5);
    EXPECT_EQ(table.Rejection(0, 2), std::nullopt);
    EXPECT_EQ(table.Rejection(4, 0), std::nullopt);
    EXPECT_EQ(table.Rejection(-1, 1), std::nullopt);
    EXPECT_THROW(table.SetRejection(1, 1, -0.5), TError);
    EXPECT_THROW(table.SetRejection(4, 0, 10), TError);
    EXPECT_THROW(TMixerTable(27, 1), TError);
    table.Resize(2, 5);
    EXPECT_EQ(table.Rejection(1, 3), 40.5);
    EXPECT_EQ(table.Rejection(1, 4), std::nullopt);
    EXPECT_EQ(table.Rejection(2, 0), std::nullopt);
    EXPECT_EQ(table.Rows(), 2);
    EXPECT_EQ(table.Cols(), 5);
}

} // namespace
} // namespace tarnwick
