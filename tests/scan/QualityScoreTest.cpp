#include "engine/QualityScore.h"

#include "LiteralEvaluateIF.h"
#include "ScanTestPlans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>

namespace tarnwick {
namespace {

using testing::Band;
using testing::LiteralEvaluateIF;
using testing::StartPlan;

constexpr double WorkedExampleIF = 8.867;

// The worked example's spur list as kHz cells: receive cells 1970 (orders 11 and 15), 3547 (7),
// 7094 (11), 14187 (9), 29557 (15); transmit runs 17734 (2), 18402..18602 (2), 21931..22093 (7)
// and, the only one of the IF fundamental, 29399..30591 (3).
constexpr double ReceiveSum = 1.0 / 11 + 1.0 / 7 + 1.0 / 11 + 1.0 / 9 + 1.0 / 15;

struct TViewCase {
    std::string Name;
    bool CheckRX;
    bool CheckTX;
    bool WeightByOrder;
    double Expected;
};

void PrintTo(const TViewCase& c, std::ostream* out) {
    *out << c.Name;
}

class WorkedExampleScore : public ::testing::TestWithParam<TViewCase> {};

TEST_P(WorkedExampleScore, MatchesTheSpurList) {
    const TViewCase& c = GetParam();
    EXPECT_EQ(
        EvaluateIF(StartPlan(), 15, WorkedExampleIF, 7, c.CheckRX, c.CheckTX, c.WeightByOrder),
        c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    QualityScore, WorkedExampleScore,
    ::testing::Values(TViewCase{"BothWeighted", true, true, true,
                                ReceiveSum + 1.0 / 2 + 1.0 / 2 + 1.0 / 7 + 1.0 / 3},
                      TViewCase{"BothCounted", true, true, false, 9},
                      TViewCase{"ReceiveOnlyKeepsFundamentalProducts", true, false, true,
                                ReceiveSum + 1.0 / 3},
                      TViewCase{"ReceiveOnlyCounted", true, false, false, 6},
                      TViewCase{"TransmitOnlyHasNoReceiveSpurs", false, true, true,
                                0.0 + 1.0 / 2 + 1.0 / 2 + 1.0 / 7 + 1.0 / 3},
                      TViewCase{"TransmitOnlyCounted", false, true, false, 4},
                      TViewCase{"NothingChecked", false, false, true, 0}),
    [](const auto& info) { return info.param.Name; });

TEST(QualityScore, NoSelectedFeasibleBandScoresZero) {
    TBands bands = StartPlan();
    for (TBand& band : bands)
        band.Selected = false;
    EXPECT_EQ(EvaluateIF(bands, 15, WorkedExampleIF, 7, true, true, true), 0);
    EXPECT_EQ(EvaluateIF({}, 15, WorkedExampleIF, 7, true, true, false), 0);
}

// Scheme 2 bands below the main window's IF are not feasible there and stay out, whatever IF
// is scored.
TEST(QualityScore, FeasibilityIsThatOfTheLimitingIF) {
    TBands limitedHigh = StartPlan(20000);
    TBands withoutThem = StartPlan();
    for (TBand& band : withoutThem)
        band.Selected = band.Selected && (band.Transform != trRFminusLO || band.FMin > 20000);
    for (double ifMHz : {8.867, 12.0, 25.5})
        EXPECT_EQ(EvaluateIF(limitedHigh, 15, ifMHz, 7, true, true, true),
                  EvaluateIF(withoutThem, 15, ifMHz, 7, true, true, true))
            << ifMHz;
}

// Receive marks lie in the band, wherever its guard range is.
TEST(QualityScore, ReceiveSpursIgnoreTheGuardRange) {
    TBands narrowed = BuiltInPlan();
    UpdateBandLimits(narrowed, 8867, -3, gmPercent);
    EXPECT_EQ(EvaluateIF(narrowed, 15, WorkedExampleIF, 0, true, false, true), ReceiveSum);
}

struct TReceiveCase {
    std::string Name;
    TBands Bands;
    double IFMHz;
    std::int32_t MaxOrderRX;
    double Count;
    double Weighted;
};

void PrintTo(const TReceiveCase& c, std::ostream* out) {
    *out << c.Name;
}

class ReceiveTally : public ::testing::TestWithParam<TReceiveCase> {};

// Transmit order 0 leaves every transmit pair out, so only the receive tally shows.
TEST_P(ReceiveTally, CountsOccupiedKHz) {
    const TReceiveCase& c = GetParam();
    EXPECT_EQ(EvaluateIF(c.Bands, c.MaxOrderRX, c.IFMHz, 0, true, false, false), c.Count);
    EXPECT_EQ(EvaluateIF(c.Bands, c.MaxOrderRX, c.IFMHz, 0, true, false, true), c.Weighted);
}

// At IF 10 MHz the pair (2, 0) of scheme 1 gives 5 MHz; at IF 1 kHz scheme 1 has (2, -1) at
// 2 kHz and (3, -2) at 3 kHz, scheme 2 (-1, 2) at 3 kHz.
INSTANTIATE_TEST_SUITE_P(
    QualityScore, ReceiveTally,
    ::testing::Values(
        TReceiveCase{"SpurOnLowerBandEdge", {Band(trLOminusRF, 5000, 5100)}, 10.0, 2, 1, 0.5},
        TReceiveCase{"SpurOnUpperBandEdge", {Band(trLOminusRF, 4900, 5000)}, 10.0, 2, 1, 0.5},
        TReceiveCase{
            "SpurInGuardRangeOnly", {Band(trLOminusRF, 5001, 5100, 4900, 5200)}, 10.0, 2, 0, 0},
        TReceiveCase{"OrdersThreeAndFiveInOneKHz",
                     {Band(trRFminusLO, 3, 3), Band(trLOminusRF, 3, 3)},
                     0.001,
                     5,
                     1,
                     1.0 / 3},
        TReceiveCase{"OrdersThreeAndFiveInAdjacentKHz",
                     {Band(trLOminusRF, 2, 3)},
                     0.001,
                     5,
                     2,
                     1.0 / 3 + 1.0 / 5}),
    [](const auto& info) { return info.param.Name; });

struct TRunCase {
    std::string Name;
    std::int32_t SecondFMin, SecondFMax, SecondGuardMin, SecondGuardMax;
    double Count;
    double Weighted;
};

void PrintTo(const TRunCase& c, std::ostream* out) {
    *out << c.Name;
}

class RunTally : public ::testing::TestWithParam<TRunCase> {};

// At IF 1000 MHz only the pairs (-n, n) reach below 1 MHz, at n times the band frequency: a band
// of 100..200 kHz has order 4 over 200..400 kHz and order 6 over 300..600 kHz. The first band's
// guard range 200..400 kHz is order 4 throughout; the second band's is cut to hold the order 6
// range alone.
TEST_P(RunTally, CountsEachRunOnceByItsHighestOrder) {
    const TRunCase& c = GetParam();
    const TBands bands = {
        Band(trLOminusRF, 100, 200, 200, 400),
        Band(trLOminusRF, c.SecondFMin, c.SecondFMax, c.SecondGuardMin, c.SecondGuardMax)};
    EXPECT_EQ(EvaluateIF(bands, 15, 1000.0, 7, false, true, false), c.Count);
    EXPECT_EQ(EvaluateIF(bands, 15, 1000.0, 7, false, true, true), c.Weighted);
}

INSTANTIATE_TEST_SUITE_P(
    QualityScore, RunTally,
    ::testing::Values(TRunCase{"HigherOrderStartsRightAfter", 100, 200, 401, 600, 1, 1.0 / 6},
                      TRunCase{"HigherOrderOverlapsAndReachesBeyond", 100, 200, 350, 600, 1,
                               1.0 / 6},
                      TRunCase{"HigherOrderWhollyInside", 80, 100, 240, 300, 1, 1.0 / 4},
                      TRunCase{"OneFreeKHzBetween", 100, 200, 402, 600, 2, 1.0 / 4 + 1.0 / 6}),
    [](const auto& info) { return info.param.Name; });

struct THalfCase {
    std::string Name;
    double IFMHz;
    std::int32_t FirstGuardMin, FirstGuardMax, SecondGuardMin, SecondGuardMax;
    double Runs;
};

void PrintTo(const THalfCase& c, std::ostream* out) {
    *out << c.Name;
}

class HalfKHz : public ::testing::TestWithParam<THalfCase> {};

// With transmit order 1 the first band keeps only the IF itself, a one-kHz run at an exact half
// kHz; the second band keeps its LO range (IF + 0..10 kHz) from its guard range on.
TEST_P(HalfKHz, RoundsToTheEvenNeighbour) {
    const THalfCase& c = GetParam();
    const TBands bands = {Band(trLOminusRF, 10, 10, c.FirstGuardMin, c.FirstGuardMax),
                          Band(trLOminusRF, 0, 10, c.SecondGuardMin, c.SecondGuardMax)};
    EXPECT_EQ(EvaluateIF(bands, 15, c.IFMHz, 1, false, true, false), c.Runs);
}

INSTANTIATE_TEST_SUITE_P(
    QualityScore, HalfKHz,
    ::testing::Values(THalfCase{"DownToEvenLeavesAGap", 0.0625, 50, 63, 64, 80, 2},
                      THalfCase{"UpToEvenTouches", 0.1875, 180, 188, 189, 200, 1}),
    [](const auto& info) { return info.param.Name; });

// Random plans, including inverted bands, negative edges and gaps, unknown schemes and
// fractional kHz IFs.
class RandomPlans {
  public:
    explicit RandomPlans(std::uint32_t seed) : Random(seed) {}

    TBands Plan(std::int32_t highestEdge) {
        TBands bands;
        const int count = Pick(1, 7);
        for (int i = 0; i < count; ++i) {
            const std::int32_t fMin = Pick(-highestEdge / 50, highestEdge);
            const std::int32_t fMax = fMin + Pick(-50, highestEdge / 4);
            static constexpr std::int32_t schemes[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 4};
            AddBand(bands, std::to_string(i), Pick(0, 9) > 0, fMin, fMax,
                    schemes[Pick(0, std::size(schemes) - 1)]);
        }
        const std::int32_t gapMode = Pick(-1, 2) == 2 ? gmPercent : Pick(-1, 1);
        const std::int32_t gap = gapMode == gmKHz ? Pick(-300, 1000) : Pick(-5, 10);
        UpdateBandLimits(bands, Pick(-2000, highestEdge), gap, gapMode);
        return bands;
    }

    double IFMHz(std::int32_t highestEdge) {
        if (Pick(0, 3) == 0)
            return std::uniform_real_distribution<double>(-2.0, highestEdge / 1000.0)(Random);
        return Pick(-2000, highestEdge) / 1000.0;
    }

    std::int32_t Order() { return Pick(0, 4) == 0 ? Pick(0, 50) : Pick(2, 15); }
    bool Flag() { return Pick(0, 3) != 0; }
    std::mt19937& Engine() { return Random; }

  private:
    std::int32_t Pick(std::int32_t lo, std::int32_t hi) {
        return std::uniform_int_distribution<std::int32_t>(lo, hi)(Random);
    }

    std::mt19937 Random;
};

void ExpectLiteralScores(std::uint32_t seed, int cases, std::int32_t highestEdge) {
    RandomPlans random(seed);
    for (int i = 0; i < cases; ++i) {
        const TBands bands = random.Plan(highestEdge);
        const double ifMHz = random.IFMHz(highestEdge);
        const std::int32_t rx = random.Order();
        const std::int32_t tx = std::min(random.Order(), highestEdge > 100000 ? 7 : 50);
        const bool checkRX = random.Flag();
        const bool checkTX = random.Flag();
        const bool weight = random.Flag();
        SCOPED_TRACE("case " + std::to_string(i) + ", IF " + std::to_string(ifMHz));
        ASSERT_EQ(EvaluateIF(bands, rx, ifMHz, tx, checkRX, checkTX, weight),
                  LiteralEvaluateIF(bands, rx, ifMHz, tx, checkRX, checkTX, weight));
    }
}

TEST(QualityScore, EqualsTheLiteralDefinitionOnRandomPlans) {
    ExpectLiteralScores(20240601, 1500, 40000);
}

TEST(QualityScore, EqualsTheLiteralDefinitionOnLowPlans) {
    ExpectLiteralScores(7, 1500, 300);
}

TEST(QualityScore, EqualsTheLiteralDefinitionOnMicrowavePlans) {
    ExpectLiteralScores(99, 20, 2000000);
}

// Every cell keeps its lowest order and the tallies go by frequency, so the band order does not
// matter.
TEST(QualityScore, DoesNotDependOnBandOrder) {
    RandomPlans random(5);
    for (int i = 0; i < 300; ++i) {
        TBands bands = random.Plan(40000);
        const double ifMHz = random.IFMHz(40000);
        const double score = EvaluateIF(bands, 15, ifMHz, 7, true, true, true);
        std::ranges::shuffle(bands, random.Engine());
        ASSERT_EQ(EvaluateIF(bands, 15, ifMHz, 7, true, true, true), score) << i;
    }
}

} // namespace
} // namespace tarnwick
