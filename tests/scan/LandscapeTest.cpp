/*
 * Compares the qualities ComputeLandscape returns for a whole range of IFs with the scores
 * EvaluateIF gives for one IF at a time. A table of cases names a plan builder, a range, orders, a
 * view and a weighting; SettingsOf turns a case into scan settings, which feed both the value
 * comparison and the comparison of RankLandscape with ScanIFRange. Randomly drawn plans repeat the
 * value comparison on shapes the table doesn't hold. The other tests pin down which ranges are
 * refused, where a plan works, how a run is cancelled and reports progress, and how a score splits
 * up by order.
 */
#include "scan/Landscape.h"
#include "engine/Error.h"

#include "ScanTestPlans.h"
#include "engine/QualityScore.h"
#include "scan/ScanIFRange.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <ostream>
#include <random>
#include <string>

namespace tarnwick {
namespace {

using testing::Band;
using testing::LimitedAt;
using testing::StartPlan;

// Bands of all three schemes near 0 MHz: overlapping, touching 0, one with a negative gap, one
// whose edges are swapped, one of an unknown scheme; a sweep across IF 0 meets them all.
TBands MixedPlan() {
    TBands bands;
    bands.push_back(Band(trLOminusRF, 900, 1400));
    bands.push_back(Band(trLOminusRF, 1300, 2100, 1250, 2200));
    bands.push_back(Band(trRFplusLO, 0, 700, -35, 735));
    // The limits 2600..3000 lie inside the edges 2500..3100, which is what a negative gap leads
    // to.
    bands.push_back(Band(trRFminusLO, 2500, 3100, 2600, 3000));
    bands.push_back(Band(trRFminusLO, 4000, 3900));
    bands.push_back(Band(4, 500, 600));
    // This band lies below 0, yet its upper limit of 50 reaches across it.
    bands.push_back(Band(trLOminusRF, -800, -100, -900, 50));
    return bands;
}

// Bands up to 100 GHz, limited for an IF of 1 GHz.
TBands MicrowavePlan() {
    TBands bands = StartPlan();
    AddBand(bands, "23cm", true, 1240000, 1300000, trRFminusLO);
    AddBand(bands, "3cm", true, 10000000, 10500000, trRFminusLO);
    AddBand(bands, "3mm", true, 95000000, 100000000, trLOminusRF);
    // The limits are computed after the last AddBand, so that the three added bands are covered as
    // well.
    UpdateBandLimits(bands, 1000000, 3, gmPercent);
    return bands;
}

// Edges near the top of the 32-bit range, where products leave it.
TBands TopOfRangePlan() {
    TBands bands;
    AddBand(bands, "a", true, 2000000000, 2100000000, trLOminusRF);
    AddBand(bands, "b", true, 1000000000, 1100000000, trRFplusLO);
    AddBand(bands, "c", true, 2147000000, 2147483647, trRFminusLO);
    // Adding this IF to the top edge gives 2147483647 + 2140000000 = 4287483647, more than even an
    // unsigned product of such sums could hold in 32 bits, so the arithmetic has to be wider.
    UpdateBandLimits(bands, 2140000000, 3, gmPercent);
    return bands;
}

// StartPlan can also be called with an IF, so its name doesn't fit the parameterless Plan member
// of a case directly; this wrapper does.
TBands StartPlanAsLoaded() {
    return StartPlan();
}

TBands StartPlanLimitedAt20MHz() {
    return StartPlan(20000);
}

TLandscapeRun Jobs(std::int32_t jobs) {
    TLandscapeRun run;
    run.Jobs = jobs;
    return run;
}

// One row of the value table. It holds a function that builds the plan, not the bands themselves,
// so the bands are made when a test runs and not when the tests are registered. From and To are
// IFs in kHz, and both belong to the range.
struct TValuesCase {
    std::string Name;
    std::function<TBands()> Plan;
    std::int32_t From;
    std::int32_t To;
    std::int32_t MaxOrderRX;
    std::int32_t MaxOrderTX;
    TSpurView View;
    bool WeightByOrder;
};

// GoogleTest finds this overload by argument-dependent look-up and prints the case's name where it
// would otherwise dump the bytes of the struct.
void PrintTo(const TValuesCase& c, std::ostream* out) {
    *out << c.Name;
}

// The scan settings have no view, only a receive and a transmit flag, so the view is split into
// the two here.
TScanSettings SettingsOf(const TValuesCase& c) {
    TScanSettings settings;
    settings.StartIF = c.From;
    settings.StopIF = c.To;
    settings.MaxOrderRX = c.MaxOrderRX;
    settings.MaxOrderTX = c.MaxOrderTX;
    settings.CheckRX = ViewShowsRX(c.View);
    settings.CheckTX = ViewShowsTX(c.View);
    settings.WeightByOrder = c.WeightByOrder;
    return settings;
}

class LandscapeValues : public ::testing::TestWithParam<TValuesCase> {};

// Every IF's quality is the very double the IF scores alone, with the bands limited at it, on any
// number of threads.
TEST_P(LandscapeValues, EqualTheSweepsScores) {
    const TBands bands = GetParam().Plan();
    const TScanSettings settings = SettingsOf(GetParam());
    // One thread and three must give the same bits, so the result can't depend on how the range is
    // shared out.
    for (std::int32_t jobs : {1, 3}) {
        const std::optional<TLandscape> landscape = ComputeLandscape(bands, settings, Jobs(jobs));
        ASSERT_TRUE(landscape);
        ASSERT_EQ(landscape->Count(), settings.IFCount());
        ASSERT_EQ(landscape->FirstIF, settings.StartIF);
        std::int64_t differing = 0;
        // The counter has 64 bits because one case stops at 2147483647: a 32-bit counter would
        // overflow when stepping past that IF, and the loop could not end properly.
        for (std::int64_t ifKHz = settings.StartIF; ifKHz <= settings.StopIF; ++ifKHz) {
            const auto at = static_cast<std::int32_t>(ifKHz);
            const double expected = EvaluateIF(LimitedAt(bands, at), settings.MaxOrderRX,
                                               at / 1000.0, settings.MaxOrderTX, settings.CheckRX,
                                               settings.CheckTX, settings.WeightByOrder);
            const double actual =
                landscape->Quality[static_cast<std::size_t>(ifKHz - settings.StartIF)];
            // The bits are compared, as == would miss a differing sign of zero. The post-increment
            // runs just for IFs that differ, so the first five are printed while the count goes on
            // for the final check.
            if (std::bit_cast<std::uint64_t>(actual) != std::bit_cast<std::uint64_t>(expected) &&
                differing++ < 5)
                ADD_FAILURE() << "IF " << ifKHz << " kHz, " << jobs << " jobs: " << actual
                              << " instead of " << expected;
        }
        EXPECT_EQ(differing, 0);
    }
}

// The 32 best ranges made from the landscape are the sweep's ranking.
TEST_P(LandscapeValues, RankAsTheSweep) {
    const TBands bands = GetParam().Plan();
    const TScanSettings settings = SettingsOf(GetParam());
    const TRanking sweep = ScanIFRange(bands, settings, {});
    const TRanking ranked = RankLandscape(*ComputeLandscape(bands, settings, Jobs(2)));
    // The entries are compared in order, so equal scores must be ranked the same way by both.
    EXPECT_TRUE(std::ranges::equal(ranked.Entries(), sweep.Entries()));
}

// Name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. MixedPlanAcrossZero has IF 0 inside its range, which is allowed; only a range that
// starts or ends at 0 is refused. The lowest IF is written as -2147483647 - 1 because 2147483648
// doesn't fit an int, and the minus sign is applied afterwards.
INSTANTIATE_TEST_SUITE_P(
    Landscape, LandscapeValues,
    ::testing::Values(
        TValuesCase{"StartPlanBothWeighted", StartPlanAsLoaded, 1000, 31000, 15, 7,
                    TSpurView::svBoth, true},
        TValuesCase{"StartPlanBothCounted", StartPlanAsLoaded, 1000, 31000, 15, 7,
                    TSpurView::svBoth, false},
        TValuesCase{"StartPlanReceiveOnly", StartPlanAsLoaded, 3000, 20000, 15, 7, TSpurView::svRX,
                    true},
        TValuesCase{"StartPlanTransmitOnly", StartPlanAsLoaded, 3000, 20000, 15, 7, TSpurView::svTX,
                    true},
        TValuesCase{"StartPlanHighestOrders", StartPlanAsLoaded, 8000, 10000, 50, 50,
                    TSpurView::svBoth, true},
        TValuesCase{"StartPlanLowestOrders", StartPlanAsLoaded, 1000, 40000, 2, 2,
                    TSpurView::svBoth, false},
        TValuesCase{"LimitedAt20MHz", StartPlanLimitedAt20MHz, 15000, 45000, 15, 7,
                    TSpurView::svBoth, true},
        TValuesCase{"MixedPlanAcrossZero", MixedPlan, -2500, 2500, 17, 9, TSpurView::svBoth, true},
        TValuesCase{"MixedPlanReceiveOnlyCounted", MixedPlan, -2500, 2500, 17, 9, TSpurView::svRX,
                    false},
        TValuesCase{"Microwave", MicrowavePlan, 998000, 1002000, 15, 7, TSpurView::svBoth, true},
        TValuesCase{"TopOfTheRange", TopOfRangePlan, 2147470000, 2147483647, 15, 7,
                    TSpurView::svBoth, true},
        TValuesCase{"BottomOfTheRange", TopOfRangePlan, -2147483647 - 1, -2147470000, 15, 7,
                    TSpurView::svBoth, true}),
    [](const auto& info) { return info.param.Name; });

// Plans of a few bands of any scheme, edges and gap (negative gaps and swapped edges included),
// limited for a random main IF, and random orders and views: every IF of a random stretch
// equals its score alone, with the bands limited at it.
TEST(LandscapeOfRandomPlans, EqualsTheSweepsScores) {
    // The fixed seed repeats the same plans in a given build. All values come from one generator,
    // so an added or removed draw changes the plans that follow it.
    std::mt19937 random(20261214);
    auto between = [&](std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(random);
    };
    for (int plan = 0; plan < 150; ++plan) {
        TBands bands;
        // Every fourth plan reaches up to 2 GHz, the others to 60 MHz.
        const std::int32_t top = plan % 4 == 0 ? 2000000 : 60000;
        for (int b = between(1, 6); b > 0; --b) {
            const std::int32_t fMin = between(-top / 10, top);
            // A width below 0 puts the upper edge under the lower one. On average one band in six
            // is unselected and one in ten has scheme 0, which is none of the three named schemes.
            AddBand(bands, "b", between(0, 5) != 0, fMin, fMin + between(-50, top / 5),
                    between(0, 9) == 0 ? 0 : between(1, 3));
        }
        const std::int32_t mainIF = between(-top / 10, top);
        // These limits belong to mainIF, which is drawn apart from the range below. A landscape
        // that kept them, without limiting the bands at each IF, would not match.
        UpdateBandLimits(bands, mainIF, between(-5, 30), between(0, 1));
        TScanSettings settings;
        settings.StartIF = between(-top / 10, top);
        settings.StopIF = settings.StartIF + between(0, 3000);
        // ComputeLandscape throws for a range that starts or ends at 0, so such a draw is dropped.
        if (settings.StartIF == 0 || settings.StopIF == 0)
            continue;
        settings.MaxOrderRX = between(2, 30);
        settings.MaxOrderTX = between(2, 20);
        // Any of the three views, and now and then neither flag.
        const std::int32_t checks = between(0, 6);
        // Draws 0 and 3 set both flags, 1 and 4 receive only, 2 and 5 transmit only, and 6
        // neither.
        settings.CheckRX = checks % 3 != 2 && checks != 6;
        settings.CheckTX = checks % 3 != 1 && checks != 6;
        settings.WeightByOrder = between(0, 1) == 1;
        const std::optional<TLandscape> landscape = ComputeLandscape(bands, settings);
        ASSERT_TRUE(landscape);
        for (std::int64_t i = 0; i < landscape->Count(); ++i) {
            const auto ifKHz = static_cast<std::int32_t>(settings.StartIF + i);
            const double expected = EvaluateIF(
                LimitedAt(bands, ifKHz), settings.MaxOrderRX, ifKHz / 1000.0, settings.MaxOrderTX,
                settings.CheckRX, settings.CheckTX, settings.WeightByOrder);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(landscape->Quality[static_cast<std::size_t>(i)]),
                      std::bit_cast<std::uint64_t>(expected))
                << "plan " << plan << ", IF " << ifKHz << " kHz";
        }
    }
}

TScanSettings Range(std::int32_t from, std::int32_t to) {
    TScanSettings settings;
    settings.StartIF = from;
    settings.StopIF = to;
    return settings;
}

TEST(Landscape, RefusesTheRangesTheSweepRefuses) {
    EXPECT_THROW(ComputeLandscape(StartPlan(), Range(0, 100)), TError);
    EXPECT_THROW(ComputeLandscape(StartPlan(), Range(-100, 0)), TError);
    // A stop one below the start is already refused; equal ends are fine, as the breakdown tests
    // use 8867 to 8867.
    EXPECT_THROW(ComputeLandscape(StartPlan(), Range(9000, 8999)), TError);
}

TEST(Landscape, RefusesMoreThanTenMillionIFsBeforeAllocating) {
    // Only the check runs here, so the largest allowed range is tested without computing ten
    // million IFs.
    EXPECT_NO_THROW(CheckLandscapeRange(Range(1, 10'000'000)));
    try {
        ComputeLandscape(StartPlan(), Range(1, 10'000'001));
        FAIL() << "no error";
    } catch (const TError& e) {
        EXPECT_STREQ(e.what(), "The IF range holds 10000001 IFs; at most 10000000 can be computed");
    }
    // The full 32-bit range holds 4294967296 IFs, a number that itself needs more than 32 bits.
    // Counted in 32 bits it would wrap to 0 and slip under the limit.
    EXPECT_THROW(ComputeLandscape(StartPlan(), Range(-2147483647 - 1, 2147483647)), TError);
}

TEST(Landscape, MarksWhereThePlanWorks) {
    // The 20 m band (14000..14350 kHz, RF - LO) is the lowest band that needs IF < FMin.
    const std::optional<TLandscape> landscape = ComputeLandscape(StartPlan(), Range(13998, 14001));
    ASSERT_TRUE(landscape);
    // That band's LO is FMin - IF: 14000 - 13999 = 1 kHz still works, while 14000 - 14000 = 0 does
    // not.
    EXPECT_EQ(landscape->Feasible, (std::vector<std::uint8_t>{1, 1, 0, 0}));
}

TEST(Landscape, GivesUpWhenCancelled) {
    std::atomic<bool> cancel{true};
    TLandscapeRun run;
    run.Jobs = 2;
    // The run holds only a pointer to the flag, so the flag must outlive the computation.
    run.Cancel = &cancel;
    bool reported = false;
    run.Progress = [&](std::int64_t, std::int64_t) { reported = true; };
    // With the flag raised beforehand, the result is an empty optional and progress is not
    // reported even once.
    EXPECT_FALSE(ComputeLandscape(StartPlan(), Range(1000, 60000), run));
    EXPECT_FALSE(reported);
}

TEST(Landscape, CancelledDuringTheComputation) {
    std::atomic<bool> cancel{false};
    TLandscapeRun run;
    run.Cancel = &cancel;
    std::int64_t calls = 0;
    run.Progress = [&](std::int64_t, std::int64_t) {
        ++calls;
        // Raised from within the first report, the flag must take effect before a second one, so
        // the count ends at 1.
        cancel = true;
    };
    EXPECT_FALSE(ComputeLandscape(StartPlan(), Range(1000, 60000), run));
    EXPECT_EQ(calls, 1);
}

TEST(Landscape, ReportsProgressUpToTheWholeRange) {
    TLandscapeRun run;
    run.Jobs = 2;
    std::vector<std::int64_t> done;
    run.Progress = [&](std::int64_t now, std::int64_t total) {
        // Both ends and IF 0 count: 20000 + 1 + 20000 = 40001.
        EXPECT_EQ(total, 40001);
        done.push_back(now);
    };
    ASSERT_TRUE(ComputeLandscape(StartPlan(), Range(-20000, 20000), run));
    ASSERT_FALSE(done.empty());
    // Two threads share the work, yet the reported numbers must not go backwards; equal neighbours
    // would pass.
    EXPECT_TRUE(std::ranges::is_sorted(done));
    EXPECT_EQ(done.back(), 40001);
}

// The breakdown adds up to the score: the worked example's receive kHz of orders 7, 9, 11 (twice)
// and 15 and transmit runs of highest orders 2 (twice), 3 and 7.
TEST(Landscape, BreaksTheScoreDownByOrder) {
    const TScoreBreakdown breakdown = LandscapeBreakdown(StartPlan(), Range(8867, 8867), 8867);
    // Fields not set here must be 0 in the result too. Weighted by order, an entry of order k adds
    // 1/k: 1/7 + 1/9 + 2/11 + 1/15 for receiving and 2/2 + 1/3 + 1/7 for transmitting, about 1.979
    // together. Merely counted, they make 5 + 4 = 9.
    TScoreBreakdown expected;
    expected.ReceiveKHz[7] = 1;
    expected.ReceiveKHz[9] = 1;
    expected.ReceiveKHz[11] = 2;
    expected.ReceiveKHz[15] = 1;
    expected.TransmitRuns[2] = 2;
    expected.TransmitRuns[3] = 1;
    expected.TransmitRuns[7] = 1;
    EXPECT_EQ(breakdown, expected);
}

TEST(Landscape, BreakdownFollowsTheView) {
    TScanSettings settings = Range(8867, 8867);
    // Turning transmit off doesn't empty the transmit part: while receive is on, products with an
    // IF harmonic of 1 or -1 still count. That removes both runs of order 2 and keeps the one of
    // order 3.
    settings.CheckTX = false;
    const TScoreBreakdown breakdown = LandscapeBreakdown(StartPlan(), settings, 8867);
    EXPECT_EQ(breakdown.TransmitRuns[2], 0);
    EXPECT_EQ(breakdown.TransmitRuns[3], 1); // the IF fundamental's product stays
    EXPECT_EQ(breakdown.ReceiveKHz[11], 2);
}

} // namespace
} // namespace tarnwick
