// Sweeps across the IFs at which a band gains or loses its positive LO: every value a sweep gives
// is the score of that IF alone, as typing the IF in gives it, with every weighting.
#include "PublishedTable.h"
#include "scan/Landscape.h"
#include "scan/ScanIFRange.h"
#include "workset/TWorkingSet.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <string>
#include <tuple>

namespace tarnwick::testing {
namespace {

// 40 m tuned with "IF = RF - LO" and 80 m with "IF = LO - RF", limited at IF 9000 kHz, where 40 m
// has no positive LO; below 7000 kHz it has one.
TWorkingSet FortyBelowTheIF() {
    TWorkingSet work;
    work.SetIF(9000);
    work.AddBand("40 m", 7000, 7200);
    work.SetTransform(0, trRFminusLO);
    work.AddBand("80 m", 3500, 3800);
    return work;
}

// 80 m tuned with "IF = RF + LO" beside 40 m with "IF = LO - RF", limited at IF 3000 kHz, where
// 80 m has no positive LO; above 3800 kHz it has one.
TWorkingSet EightyAboveTheIF() {
    TWorkingSet work;
    work.SetIF(3000);
    work.AddBand("40 m", 7000, 7200);
    work.AddBand("80 m", 3500, 3800);
    work.SetTransform(1, trRFplusLO);
    return work;
}

// The built-in plan at its own IF: 20 m (from 14000 kHz) and 17 m (from 18068 kHz) are tuned with
// "IF = RF - LO".
TWorkingSet BuiltIn() {
    TWorkingSet work;
    work.UseBuiltInPlan();
    return work;
}

struct TStretch {
    const char* Name;
    std::function<TWorkingSet()> Plan;
    std::int32_t From;
    std::int32_t To;
};

using TSweepCase = std::tuple<TStretch, TWeighting>;

const char* WeightingName(TWeighting weighting) {
    switch (weighting) {
    case TWeighting::wtOrder:
        return "Order";
    case TWeighting::wtCount:
        return "Count";
    case TWeighting::wtLevel:
        return "Level";
    case TWeighting::wtPoles:
        return "Poles";
    default:
        return "Shortfall";
    }
}

class SweepParticipation : public ::testing::TestWithParam<TSweepCase> {
  protected:
    // The plan of the case with the mixer table.
    static TWorkingSet Plan() {
        TWorkingSet work = std::get<0>(GetParam()).Plan();
        work.SetMixer(PublishedMixer());
        return work;
    }

    // Scored with the weighting of the case.
    static TScanSettings Settings(const TWorkingSet& work) {
        TScanSettings settings =
            work.ScoreSettings(std::get<1>(GetParam()), work.Scope(TSpurView::svBoth));
        settings.StartIF = std::get<0>(GetParam()).From;
        settings.StopIF = std::get<0>(GetParam()).To;
        return settings;
    }

    // The score of the IF typed in.
    static double ScoreAlone(TWorkingSet work, std::int32_t ifKHz) {
        work.SetIF(ifKHz);
        return work.Score(std::get<1>(GetParam()), TSpurView::svBoth);
    }
};

TEST_P(SweepParticipation, EveryValueIsTheScoreOfThatIFAlone) {
    const TWorkingSet work = Plan();
    const TScanSettings settings = Settings(work);
    TLandscapeRun run;
    run.Jobs = 2;
    const std::optional<TLandscape> landscape = ComputeLandscape(work.Bands(), settings, run);
    ASSERT_TRUE(landscape);
    for (std::int32_t ifKHz = settings.StartIF; ifKHz <= settings.StopIF; ++ifKHz) {
        const double sweep = landscape->Quality[static_cast<std::size_t>(ifKHz - settings.StartIF)];
        const double alone = ScoreAlone(work, ifKHz);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(sweep), std::bit_cast<std::uint64_t>(alone))
            << "IF " << ifKHz << ": " << sweep << " instead of " << alone;
    }
}

TEST_P(SweepParticipation, TheRankingTakesTheSameValues) {
    const TWorkingSet work = Plan();
    const TScanSettings settings = Settings(work);
    const TRanking ranking = ScanIFRange(work.Bands(), settings, {});
    for (const TRankEntry& entry : ranking.Entries())
        EXPECT_EQ(entry.Quality, ScoreAlone(work, entry.FirstIF)) << entry.FirstIF;
    const std::optional<TLandscape> landscape = ComputeLandscape(work.Bands(), settings);
    ASSERT_TRUE(landscape);
    EXPECT_TRUE(std::ranges::equal(RankLandscape(*landscape, SameQualityFor(settings)).Entries(),
                                   ranking.Entries()));
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, SweepParticipation,
    ::testing::Combine(
        ::testing::Values(TStretch{"EightyMetresGainsItsLO", EightyAboveTheIF, 3790, 3810},
                          TStretch{"FortyMetresWorksBelowTheIF", FortyBelowTheIF, 5790, 5810},
                          TStretch{"FortyMetresLosesItsLO", FortyBelowTheIF, 6990, 7010},
                          TStretch{"TwentyMetresLosesItsLO", BuiltIn, 13990, 14010},
                          TStretch{"SeventeenMetresLosesItsLO", BuiltIn, 18060, 18075}),
        ::testing::Values(TWeighting::wtOrder, TWeighting::wtCount, TWeighting::wtLevel,
                          TWeighting::wtPoles, TWeighting::wtShortfall)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).Name) + WeightingName(std::get<1>(info.param));
    });

// Where a band has lost its LO the plan looks cleaner with fewer bands; the ranking puts every IF
// at which all selected bands work first.
TEST(SweepRanking, PutsTheIFsWhereEveryBandWorksFirst) {
    const TWorkingSet work = FortyBelowTheIF();
    TScanSettings settings = work.ScoreSettings(TWeighting::wtOrder, work.Scope(TSpurView::svBoth));
    settings.StartIF = 6950;
    settings.StopIF = 7050;
    const TRanking ranking = ScanIFRange(work.Bands(), settings, {});
    bool failing = false;
    for (const TRankEntry& entry : ranking.Entries()) {
        failing = failing || !entry.PlanWorks;
        EXPECT_EQ(entry.PlanWorks, entry.LastIF < 7000) << entry.FirstIF;
        EXPECT_EQ(entry.PlanWorks, !failing) << entry.FirstIF;
    }
    EXPECT_TRUE(failing);
}

} // namespace
} // namespace tarnwick::testing
