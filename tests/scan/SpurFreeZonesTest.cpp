#include "scan/Landscape.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tarnwick {

void PrintTo(const TZone& zone, std::ostream* out) {
    *out << zone.FirstIF << ".." << zone.LastIF;
}

namespace {

// 160 m (1800..2000 kHz, LO - RF) and 10000..10100 kHz (RF - LO), gap 0 kHz, limited for a main
// IF of 12000 kHz, at which the second band has no positive LO and so adds nothing to the
// scores. At orders 2 and 2 the only spurs between 3000 and 12000 kHz are the receive spurs of
// RF = IF / 2 in 160 m (order 2, weight 1/2) at IFs 3600..4000; the plan works below 10000 kHz.
TBands TwoBandPlan() {
    TBands bands;
    AddBand(bands, "160", true, 1800, 2000, trLOminusRF);
    AddBand(bands, "10M", true, 10000, 10100, trRFminusLO);
    UpdateBandLimits(bands, 12000, 0, gmKHz);
    return bands;
}

TLandscape TwoBandLandscape(bool weightByOrder = true) {
    TScanSettings settings;
    settings.StartIF = 3000;
    settings.StopIF = 12000;
    settings.MaxOrderRX = 2;
    settings.MaxOrderTX = 2;
    settings.WeightByOrder = weightByOrder;
    return *ComputeLandscape(TwoBandPlan(), settings);
}

struct TZonesCase {
    std::string Name;
    double MaxQuality;
    bool AnyFeasibility;
    bool WeightByOrder;
    std::vector<TZone> Expected;
};

void PrintTo(const TZonesCase& c, std::ostream* out) {
    *out << c.Name;
}

class LandscapeZonesOfTwoBands : public ::testing::TestWithParam<TZonesCase> {};

TEST_P(LandscapeZonesOfTwoBands, AreTheKnownStretches) {
    const TZonesCase& c = GetParam();
    EXPECT_EQ(LandscapeZones(TwoBandLandscape(c.WeightByOrder), c.MaxQuality, c.AnyFeasibility),
              c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Landscape, LandscapeZonesOfTwoBands,
    ::testing::Values(
        TZonesCase{"SpurFreeWherePlanWorks", 0, false, true, {{3000, 3599}, {4001, 9999}}},
        TZonesCase{
            "AnyFeasibilityGoesOnAcrossTheBandsFMin", 0, true, true, {{3000, 3599}, {4001, 12000}}},
        TZonesCase{"LimitBelowTheSpursScore", 0.4, false, true, {{3000, 3599}, {4001, 9999}}},
        TZonesCase{"LimitAtTheSpursScore", 0.5, false, true, {{3000, 9999}}},
        TZonesCase{"CountedLimitAtOneSpur", 1, true, false, {{3000, 12000}}}),
    [](const auto& info) { return info.param.Name; });

TEST(LandscapeZonesOfTwoBands, ComeWithTheComputedLandscape) {
    EXPECT_EQ(TwoBandLandscape().Zones, (std::vector<TZone>{{3000, 3599}, {4001, 9999}}));
}

TEST(SpurFreeZones, OpenAndCloseAtTheRangeEnds) {
    const std::vector<double> quality{0, 0, 1, 0, 0.25, 0};
    const std::vector<std::uint8_t> working{1, 1, 1, 1, 1, 0};
    EXPECT_EQ(SpurFreeZones(-2, quality, working), (std::vector<TZone>{{-2, -1}, {1, 1}}));
    EXPECT_EQ(SpurFreeZones(-2, quality, working, 0.25, false),
              (std::vector<TZone>{{-2, -1}, {1, 3}}));
    EXPECT_EQ((TZone{-2, -1}).Width(), 2);
}

TEST(SpurFreeZones, NoneWhenNothingIsClean) {
    const std::vector<double> quality{1, 2, std::numeric_limits<double>::quiet_NaN()};
    const std::vector<std::uint8_t> working{1, 1, 1};
    EXPECT_TRUE(SpurFreeZones(5, quality, working, 0.5).empty());
    EXPECT_TRUE(SpurFreeZones(5, {}, {}).empty());
}

TEST(SpurFreeZones, ReachTheTopOfTheIntegerRange) {
    const std::vector<double> quality{0, 0};
    const std::vector<std::uint8_t> working{1, 1};
    EXPECT_EQ(SpurFreeZones(2147483646, quality, working),
              (std::vector<TZone>{{2147483646, 2147483647}}));
}

} // namespace
} // namespace tarnwick
