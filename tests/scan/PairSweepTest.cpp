/*
 * Checks the sweep over pairs of a first and a second IF against ScorePair, which works out one
 * pair at a time. Most plans pass through ExpectPairsScoredOneByOne, which runs ComputePairs on
 * three threads and then scores the resulting pairs singly: random plans, plans near 0 kHz and the
 * built-in plan. Between them they use order, count and pole weighting. The remaining tests pin
 * down what the second stage adds to a score, the layout of the results, progress and cancelling,
 * the refused weightings and grids, and the order in which BestPairs ranks.
 */
#include "scan/PairSweep.h"
#include "engine/Error.h"

#include "PublishedTable.h"
#include "ScanTestPlans.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <random>

namespace tarnwick {
namespace {

using testing::Band;
using testing::PublishedMixer;
using testing::StartPlan;

TSecondStage Stage(std::int32_t if2, std::int32_t transform) {
    TSecondStage stage;
    stage.IF2 = if2;
    stage.Transform = transform;
    return stage;
}

// Weighting by count has no flag of its own: it is what remains when both flags are false.
TScanSettings Weighted(TWeighting weighting) {
    TScanSettings settings;
    settings.WeightByOrder = weighting == TWeighting::wtOrder;
    settings.WeightByPoles = weighting == TWeighting::wtPoles;
    return settings;
}

TLandscapeRun OnThreads(std::int32_t jobs) {
    TLandscapeRun run;
    run.Jobs = jobs;
    return run;
}

// Every pair of a sweep equals the pair worked out on its own, bit for bit.
void ExpectPairsScoredOneByOne(const TBands& bands, const TScanSettings& settings,
                               const TSecondStage& stage, const TPairGrid& grid) {
    const std::optional<TPairs> pairs = ComputePairs(bands, settings, stage, grid, OnThreads(3));
    ASSERT_TRUE(pairs);
    for (std::size_t i = 0; i < pairs->Quality.size(); ++i) {
        // The IFs are read back from the index, so a quality stored at the wrong place fails as
        // well, unless the two scores happen to be equal.
        const TPairScore one = ScorePair(bands, settings, stage, pairs->IF1At(i), pairs->IF2At(i));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(pairs->Quality[i]),
                  std::bit_cast<std::uint64_t>(one.Quality))
            << pairs->IF1At(i) << " " << pairs->IF2At(i) << ": " << pairs->Quality[i] << " vs "
            << one.Quality;
        // Feasible holds bytes, and only the value 1 counts as working.
        ASSERT_EQ(pairs->Feasible[i] == 1, one.Feasible)
            << pairs->IF1At(i) << " " << pairs->IF2At(i);
    }
}

// Plans drawn at random: bands of every scheme from the LF to VHF, some unselected, inverted or
// with a negative gap, and a second stage of a random scheme.
class RandomPlans : public ::testing::TestWithParam<std::uint32_t> {
  protected:
    // GoogleTest builds a new fixture for each test, so the three tests of one seed start from the
    // same bands, stage and grid.
    RandomPlans() : Random(GetParam()) {
        std::uniform_int_distribution<std::int32_t> edge(100, 60000);
        std::uniform_int_distribution<std::int32_t> width(-50, 3000);
        std::uniform_int_distribution<std::int32_t> scheme(1, 3);
        std::uniform_int_distribution<std::int32_t> count(1, 5);
        for (std::int32_t n = count(Random); n > 0; --n) {
            const std::int32_t fMin = edge(Random);
            // About one band in five is unselected, and a width down to -50 can put the upper edge
            // below the lower one.
            AddBand(Bands, "b", Random() % 5 != 0, fMin, fMin + width(Random), scheme(Random));
        }
        // The remainder 0..11 becomes a gap of -2 to 9 percent. The cast has to come before the
        // subtraction, as the generator's result is unsigned and would wrap below 0.
        UpdateBandLimits(Bands, 9000, static_cast<std::int32_t>(Random() % 12) - 2, gmPercent);
        FirstStage.IF2 = std::uniform_int_distribution<std::int32_t>(50, 12000)(Random);
        FirstStage.Transform = scheme(Random);
        FirstStage.Bandwidth = std::uniform_int_distribution<std::int32_t>(3, 400)(Random);
        // About half of the draws leave the stage's own receive order at its default.
        if (Random() % 2 != 0)
            FirstStage.MaxOrderRX = std::uniform_int_distribution<std::int32_t>(2, 20)(Random);
        const std::int32_t if1 = std::uniform_int_distribution<std::int32_t>(500, 80000)(Random);
        // Both ends count, so there are 25 first IFs.
        Grid = {if1, if1 + 24, {}};
        // Drawing up to twice IF1 puts second IFs both below and above the first one.
        for (int i = 0; i < 12; ++i)
            Grid.IF2s.push_back(std::uniform_int_distribution<std::int32_t>(1, 2 * if1)(Random));
        Grid.IF2s.push_back(Grid.IF2s.front()); // a repeat
        Grid.IF2s.push_back(if1);               // LO2 = 0 for "IF = RF - LO" and "IF = RF + LO"
    }

    // Random has to be initialised before the constructor's body draws from it, which the
    // initialiser list ensures.
    std::mt19937 Random;
    TBands Bands;
    TSecondStage FirstStage;
    TPairGrid Grid;
};

TEST_P(RandomPlans, SweptByOrderAsScoredOneByOne) {
    TScanSettings settings = Weighted(TWeighting::wtOrder);
    settings.MaxOrderRX = 9;
    ExpectPairsScoredOneByOne(Bands, settings, FirstStage, Grid);
}

TEST_P(RandomPlans, SweptByCountWithATableAndItsLimitAsScoredOneByOne) {
    TScanSettings settings = Weighted(TWeighting::wtCount);
    settings.MaxOrderRX = 7;
    settings.Mixer = PublishedMixer();
    // The limit is set after the table is assigned, because the assignment replaces the whole
    // mixer.
    settings.Mixer->Limit = -90;
    ExpectPairsScoredOneByOne(Bands, settings, FirstStage, Grid);
}

TEST_P(RandomPlans, SweptByPolesAsScoredOneByOne) {
    TScanSettings settings = Weighted(TWeighting::wtPoles);
    settings.MaxOrderRX = 5;
    settings.MaxOrderTX = 3;
    settings.Mixer = PublishedMixer();
    ExpectPairsScoredOneByOne(Bands, settings, FirstStage, Grid);
}

// Six seeds and three tests make 18 runs.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlans, ::testing::Values(11u, 23u, 58u, 97u, 131u, 2027u));

TEST(PairsAcrossZero, AreScoredOneByOne) {
    // Bands near 0 kHz of every scheme, some touching 0 or with their edges swapped; IF1 from
    // below 0 to above it, where LO2 changes sign for two of the schemes.
    TBands bands;
    bands.push_back(Band(trLOminusRF, 10, 140));
    bands.push_back(Band(trRFplusLO, 0, 70, -5, 75));
    bands.push_back(Band(trRFminusLO, 250, 310, 240, 320));
    bands.push_back(Band(trLOminusRF, 400, 390));
    // The grid holds 81 first IFs and 7 second ones, 567 pairs for each transform. IF1 = 0 is
    // among them, and several second IFs equal a first one, such as 7 and 20, where LO2 is 0 for
    // two of the schemes.
    for (const std::int32_t transform : {trLOminusRF, trRFminusLO, trRFplusLO}) {
        TScanSettings settings = Weighted(TWeighting::wtOrder);
        settings.MaxOrderRX = 8;
        ExpectPairsScoredOneByOne(bands, settings, Stage(7, transform),
                                  {-40, 40, {1, 3, 7, 20, 39, 41, 200}});
    }
}

// The built-in plan with a 455 kHz second IF below IF1 around 9 MHz.
class BuiltInPairs : public ::testing::Test {
  protected:
    TBands Bands = StartPlan();
    // With this transform LO2 is IF1 - IF2, for example 8867 - 455 = 8412 kHz.
    TSecondStage Second = Stage(455, trRFminusLO);
    // 101 first IFs and 4 second ones make 404 pairs. The last IF2 lies above all the first IFs,
    // so its pairs have no positive LO2.
    TPairGrid Grid{8800, 8900, {400, 455, 500, 10700}};
};

TEST_F(BuiltInPairs, AreScoredOneByOneOnEdgeIFs) {
    ExpectPairsScoredOneByOne(Bands, Weighted(TWeighting::wtOrder), Second, Grid);
}

TEST_F(BuiltInPairs, TheFirstTermIsThePlansScoreAtIF1) {
    TScanSettings settings = Weighted(TWeighting::wtOrder);
    // ScorePair takes its IFs in kHz, whereas ScoreIF takes MHz, hence 8867 here and 8.867 below.
    const TPairScore pair = ScorePair(Bands, settings, Second, 8867, 455);
    EXPECT_GT(pair.Quality, ScoreIF(Bands, settings, 8.867)) << "the chain adds to it";
    settings.CheckRX = false; // the TX view: the chain adds nothing
    EXPECT_EQ(ScorePair(Bands, settings, Second, 8867, 455).Quality,
              ScoreIF(Bands, settings, 8.867));
}

TEST_F(BuiltInPairs, WithoutASecondLOThePairAddsNothingAndDoesNotWork) {
    const TScanSettings settings = Weighted(TWeighting::wtOrder);
    // LO2 would be 8867 - 10700 = -1833 kHz. The quality is then the plan's score alone, which can
    // be lower than that of a working pair, so Quality must be read together with Feasible.
    const TPairScore pair = ScorePair(Bands, settings, Second, 8867, 10700);
    EXPECT_FALSE(pair.Feasible);
    EXPECT_EQ(pair.Quality, ScoreIF(Bands, settings, 8.867));
    EXPECT_TRUE(ScorePair(Bands, settings, Second, 8867, 455).Feasible);
    // "20" (14000..14350 kHz, LO below) has no positive LO from IF1 14000 on.
    EXPECT_FALSE(ScorePair(Bands, settings, Second, 14000, 455).Feasible);
}

TEST_F(BuiltInPairs, DoNotDependOnTheThreads) {
    const TScanSettings settings = Weighted(TWeighting::wtOrder);
    // The whole results are compared, not just the qualities.
    EXPECT_EQ(ComputePairs(Bands, settings, Second, Grid, OnThreads(1)),
              ComputePairs(Bands, settings, Second, Grid, OnThreads(7)));
}

TEST_F(BuiltInPairs, SortTheIF2sAndDropRepeats) {
    Grid.IF2s = {500, 400, 500};
    const std::optional<TPairs> pairs =
        ComputePairs(Bands, Weighted(TWeighting::wtOrder), Second, Grid);
    ASSERT_TRUE(pairs);
    EXPECT_EQ(pairs->IF2s, (std::vector<std::int32_t>{400, 500}));
    EXPECT_EQ(pairs->Count(), 101 * 2);
    // The second IF varies fastest: with two of them, index 3 is first IF number 3 / 2 = 1, which
    // is 8801, and second IF number 3 % 2 = 1, which is 500.
    EXPECT_EQ(pairs->IF1At(3), 8801);
    EXPECT_EQ(pairs->IF2At(3), 500);
}

TEST_F(BuiltInPairs, ReportProgressInPairsAndStopWhenCancelled) {
    std::vector<std::int64_t> done;
    TLandscapeRun run;
    run.Progress = [&](std::int64_t now, std::int64_t total) {
        // Progress counts pairs, not first IFs, so the total is 101 * 4.
        EXPECT_EQ(total, 404);
        done.push_back(now);
    };
    ASSERT_TRUE(ComputePairs(Bands, Weighted(TWeighting::wtOrder), Second, Grid, run));
    ASSERT_FALSE(done.empty());
    EXPECT_EQ(done.back(), 404);
    EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));

    std::atomic<bool> cancel{true};
    run.Cancel = &cancel;
    // A cancelled sweep returns an empty optional, not a part of the pairs.
    EXPECT_FALSE(ComputePairs(Bands, Weighted(TWeighting::wtOrder), Second, Grid, run));
}

TEST_F(BuiltInPairs, RefuseTheLevelAndShortfallWeightings) {
    TScanSettings settings;
    settings.WeightByLevel = true;
    settings.Mixer = PublishedMixer();
    // The settings alone cause the refusal, as the grid is one that other tests compute. The call
    // sits in a lambda so that the matcher can catch the exception and compare its text.
    EXPECT_THAT([&] { ComputePairs(Bands, settings, Second, Grid); },
                ::testing::ThrowsMessage<TError>("Pairs are weighted by order, count or poles"));
    EXPECT_THROW(ScorePair(Bands, settings, Second, 8867, 455), TError);
}

// One refused grid: Name labels the test, and Message is the exact text the error must carry.
struct TBadGrid {
    const char* Name;
    TPairGrid Grid;
    const char* Message;
};

class BadGrid : public ::testing::TestWithParam<TBadGrid> {};

TEST_P(BadGrid, IsRefused) {
    EXPECT_THAT([] { CheckPairGrid(GetParam().Grid); },
                ::testing::ThrowsMessage<TError>(GetParam().Message));
}

// In TooMany, ten equal second IFs count as ten: 1000001 * 10 = 10000010. The limit is thus
// applied to the list as given, before repeats are dropped.
INSTANTIATE_TEST_SUITE_P(
    Grids, BadGrid,
    ::testing::Values(TBadGrid{"EndAtZero", {0, 100, {455}}, "Invalid IF range"},
                      TBadGrid{"Reversed", {200, 100, {455}}, "Invalid IF range"},
                      TBadGrid{"NoIF2", {100, 200, {}}, "No IF2 to pair with"},
                      TBadGrid{"IF2Zero", {100, 200, {455, 0}}, "IF2 '0' is not in 1..2147483647"},
                      TBadGrid{
                          "TooMany",
                          {1, 1000001, std::vector<std::int32_t>(10, 455)},
                          "The IF ranges hold 10000010 pairs; at most 10000000 can be computed"}),
    [](const auto& info) { return info.param.Name; });

TEST(PairGrid, TenMillionPairsAreAllowed) {
    // 1000000 * 10 is exactly the limit. Only the check runs, so no pairs are computed.
    EXPECT_NO_THROW(CheckPairGrid({1, 1000000, std::vector<std::int32_t>(10, 455)}));
}

TEST(BestPairs, WorkingPairsFirstThenByScoreThenLowerIFs) {
    TPairs pairs;
    pairs.FirstIF1 = 100;
    pairs.IF2s = {10, 20};
    // The six values belong to 100/10, 100/20, 101/10, 101/20, 102/10 and 102/20, in this order.
    pairs.Quality = {0.5, 0.25, 0.25, 0.0, 1.0, 0.25};
    pairs.Feasible = {1, 1, 1, 0, 1, 1};
    // A lower score ranks higher. Indexes 1, 2 and 5 share 0.25 and keep the order of their IFs,
    // then 0 follows with 0.5. Index 3 has the lowest score of all but doesn't work, so it comes
    // last in the full list below.
    EXPECT_EQ(BestPairs(pairs, 4), (std::vector<std::size_t>{1, 2, 5, 0}));
    // Asking for more pairs than there are returns the six that exist.
    EXPECT_EQ(BestPairs(pairs, 10), (std::vector<std::size_t>{1, 2, 5, 0, 4, 3}));
    EXPECT_TRUE(BestPairs(pairs, 0).empty());
}

} // namespace
} // namespace tarnwick
