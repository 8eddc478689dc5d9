/*
 * Pins the rules of the band plan: how UpdateBandLimits derives a band's guard range and
 * feasibility, how FindBand picks a band, and which LO each scheme gives. Band edges and limits
 * are in whole kHz, whereas FindBand takes MHz. A band must go through AddBand and then
 * UpdateBandLimits before it can be found, since it starts with zero guards and infeasible. The
 * tables give one case for each rule or boundary.
 */
#include "engine/BandPlan.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarnwick {
namespace {

struct GuardCase {
    const char* name;
    std::int32_t fMin, fMax, gap, gapMode;
    std::int32_t guardMin, guardMax;
};

class GuardRange : public ::testing::TestWithParam<GuardCase> {};

TEST_P(GuardRange, WidensEachEdge) {
    const GuardCase& c = GetParam();
    TBands bands;
    AddBand(bands, "b", true, c.fMin, c.fMax, trLOminusRF);
    UpdateBandLimits(bands, 8867, c.gap, c.gapMode);
    EXPECT_EQ(bands[0].GuardMin, c.guardMin);
    EXPECT_EQ(bands[0].GuardMax, c.guardMax);
}

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

// The gap is truncated before it is applied: 3 percent of 10150 is 304.5, so the upper guard is
// 10150 + 304 = 10454. With -3 percent it is -304, giving 9846, where rounding down would give
// 9845; the guards then come out inverted and are kept so. Results outside 32 bits stop at the
// limit: 2100000000 plus half of itself becomes Int32Max.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuardRange,
    ::testing::Values(
        GuardCase{"PercentTruncatesFraction", 10100, 10150, 3, gmPercent, 9797, 10454},
        GuardCase{"NegativePercentTruncatesTowardZero", 10100, 10150, -3, gmPercent, 10403, 9846},
        GuardCase{"KHz", 7000, 7200, 5, gmKHz, 6995, 7205},
        GuardCase{"NoUnitSelectedKeepsZero", 7000, 7200, 5, -1, 0, 0},
        GuardCase{"UnknownUnitKeepsZero", 7000, 7200, 5, 2, 0, 0},
        GuardCase{"PercentProductBeyond32BitsSaturates", 2000000000, 2100000000, 50, gmPercent,
                  1000000000, Int32Max},
        GuardCase{"KHzBeyond32BitsSaturates", Int32Min + 5, Int32Max - 5, 10, gmKHz, Int32Min,
                  Int32Max}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(UpdateBandLimits, NewBandHasNoLimits) {
    TBands bands;
    AddBand(bands, "20", true, 14000, 14350, trRFminusLO);
    EXPECT_EQ(bands[0].GuardMin, 0);
    EXPECT_EQ(bands[0].GuardMax, 0);
    EXPECT_FALSE(bands[0].Feasible);
}

struct FeasibleCase {
    const char* name;
    std::int32_t fMin, fMax, transform, ifKHz;
    bool feasible;
};

class Feasibility : public ::testing::TestWithParam<FeasibleCase> {};

TEST_P(Feasibility, FollowsScheme) {
    const FeasibleCase& c = GetParam();
    TBands bands;
    AddBand(bands, "b", true, c.fMin, c.fMax, c.transform);
    // A gap of 0 leaves the IF and the scheme as the things that vary.
    UpdateBandLimits(bands, c.ifKHz, 0, gmPercent);
    EXPECT_EQ(bands[0].Feasible, c.feasible);
}

// Feasible means that the LO stays above 0 across the band. Scheme 2 has LO = RF - IF, so an IF of
// 14000 against FMin 14000 gives 0 and fails, while 13999 passes. Scheme 3 has LO = IF - RF and
// needs an IF above FMax. Scheme 1 passes even at a zero or negative IF. Schemes 0 and 4 stay
// infeasible because the band began that way.
INSTANTIATE_TEST_SUITE_P(
    Cases, Feasibility,
    ::testing::Values(FeasibleCase{"RFminusLOStrictAtFMin", 14000, 14350, 2, 14000, false},
                      FeasibleCase{"RFminusLOBelowFMin", 14000, 14350, 2, 13999, true},
                      FeasibleCase{"RFplusLOStrictAtFMax", 1800, 2000, 3, 2000, false},
                      FeasibleCase{"RFplusLOAboveFMax", 1800, 2000, 3, 2001, true},
                      FeasibleCase{"LOminusRFAtZeroIF", 1800, 2000, 1, 0, true},
                      FeasibleCase{"LOminusRFAtNegativeIF", 1800, 2000, 1, -100, true},
                      FeasibleCase{"SchemeZeroNever", 1800, 2000, 0, 8867, false},
                      FeasibleCase{"SchemeFourNever", 1800, 2000, 4, 8867, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(UpdateBandLimits, UnknownSchemeKeepsPreviousFeasibility) {
    TBands bands;
    AddBand(bands, "b", true, 1800, 2000, trLOminusRF);
    UpdateBandLimits(bands, 8867, 3, gmPercent);
    // An unknown scheme leaves Feasible untouched, so the value from the first update survives;
    // code that changes a band's scheme cannot count on it being cleared.
    bands[0].Transform = 7;
    UpdateBandLimits(bands, 8867, 3, gmPercent);
    EXPECT_TRUE(bands[0].Feasible);
}

class FindBandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AddBand(bands, "160", true, 1800, 2000, trLOminusRF);
        UpdateBandLimits(bands, 8867, 3, gmPercent);
    }
    TBands bands;
};

// The band's own edges decide, not its guards: with 3 percent the guard range is 1746..2060 kHz,
// yet 1.7999 MHz is refused.
TEST_F(FindBandTest, EdgesAreInclusive) {
    EXPECT_EQ(FindBand(bands, 1, 1.8), 0);
    EXPECT_EQ(FindBand(bands, 1, 2.0), 0);
    EXPECT_EQ(FindBand(bands, 1, 2.0001), -1);
    EXPECT_EQ(FindBand(bands, 1, 1.7999), -1);
}

TEST_F(FindBandTest, NeedsSelectionFeasibilityAndScheme) {
    EXPECT_EQ(FindBand(bands, 2, 1.9), -1);
    bands[0].Feasible = false;
    EXPECT_EQ(FindBand(bands, 1, 1.9), -1);
    // Feasibility is restored first, so that the last check fails for the missing selection alone.
    bands[0].Feasible = true;
    bands[0].Selected = false;
    EXPECT_EQ(FindBand(bands, 1, 1.9), -1);
}

TEST_F(FindBandTest, OverlapGoesToLowerIndex) {
    AddBand(bands, "b", true, 1900, 2100, trLOminusRF);
    UpdateBandLimits(bands, 8867, 3, gmPercent);
    EXPECT_EQ(FindBand(bands, 1, 1.95), 0);
    EXPECT_EQ(FindBand(bands, 1, 2.05), 1);
}

TEST(FindBand, InvertedBandHoldsNothing) {
    TBands bands;
    // Scheme trLOminusRF makes even this band feasible, so it is the inverted edges that keep it
    // from being found.
    AddBand(bands, "b", true, 2000, 1800, trLOminusRF);
    UpdateBandLimits(bands, 8867, 3, gmPercent);
    EXPECT_EQ(FindBand(bands, 1, 1.9), -1);
    EXPECT_EQ(FindBand(bands, 1, 2.0), -1);
}

TEST(FindBand, UnknownSchemeIsNeverFound) {
    TBands bands;
    AddBand(bands, "zero", true, 1800, 2000, 0);
    AddBand(bands, "four", true, 1800, 2000, 4);
    UpdateBandLimits(bands, 8867, 3, gmPercent);
    EXPECT_EQ(FindBand(bands, 0, 1.9), -1);
    EXPECT_EQ(FindBand(bands, 4, 1.9), -1);
}

TEST(LOFrequency, PerScheme) {
    // The sums are 1800 + 8867, 14000 - 8867 and 8867 - 2000. The same function serves whole kHz
    // and fractional MHz.
    EXPECT_EQ(LOFrequency(1, std::int64_t{1800}, std::int64_t{8867}), 10667);
    EXPECT_EQ(LOFrequency(2, std::int64_t{14000}, std::int64_t{8867}), 5133);
    EXPECT_EQ(LOFrequency(3, std::int64_t{2000}, std::int64_t{8867}), 6867);
    EXPECT_DOUBLE_EQ(LOFrequency(2, 14.1872, 8.867), 14.1872 - 8.867);
}

// The integer sweeps fold the LO into their own terms through LOForm; it must give the very LO
// SchemeLO gives, for every scheme (an unknown one included) and every sign of RF and IF.
TEST(LOForm, GivesTheLOOfSchemeLOForEverySchemeAndSign) {
    // The 32-bit extremes are held in 64 bits, so sums and differences of RF and IF cannot
    // overflow.
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t least = std::numeric_limits<std::int32_t>::min();
    for (const std::int32_t scheme : {-1, 0, 1, 2, 3, 4}) {
        const TLOForm form = LOForm(scheme);
        for (const std::int64_t rf :
             {least, std::int64_t{-14350}, std::int64_t{0}, std::int64_t{1800}, most}) {
            for (const std::int64_t ifKHz :
                 {least, std::int64_t{-8867}, std::int64_t{0}, std::int64_t{8867}, most})
                EXPECT_EQ(form.RF * rf + form.IF * ifKHz, SchemeLO(scheme, rf, ifKHz))
                    << "scheme " << scheme << ", RF " << rf << ", IF " << ifKHz;
        }
    }
}

} // namespace
} // namespace tarnwick
