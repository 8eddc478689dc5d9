#include "FilterPicture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarnwick {
namespace {

struct TStepsCase {
    const char* Name;
    TMask Mask;
    std::vector<double> MHz;
    std::vector<double> Db;
};

class MaskStepsTest : public ::testing::TestWithParam<TStepsCase> {};

TEST_P(MaskStepsTest, RiseFromZeroAndFallBackToIt) {
    const TCurvePoints points = MaskSteps(GetParam().Mask);
    EXPECT_EQ(points.MHz, GetParam().MHz);
    EXPECT_EQ(points.Db, GetParam().Db);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, MaskStepsTest,
    ::testing::Values(TStepsCase{"Empty", {}, {}, {}},
                      TStepsCase{"OneStretch", {{2, 3, 40}}, {2, 2, 3, 3}, {0, 40, 40, 0}},
                      TStepsCase{
                          "SingleFrequencyIsASpike", {{5, 5, 60}}, {5, 5, 5, 5}, {0, 60, 60, 0}},
                      TStepsCase{"ApartStretchesEachFromZero",
                                 {{2, 3, 40}, {4, 5, 20}},
                                 {2, 2, 3, 3, 4, 4, 5, 5},
                                 {0, 40, 40, 0, 0, 20, 20, 0}},
                      TStepsCase{"TouchingStretchesStepStraight",
                                 {{2, 3, 40}, {3, 3, 70}, {3, 5, 20}},
                                 {2, 2, 3, 3, 3, 3, 5, 5},
                                 {0, 40, 40, 70, 70, 20, 20, 0}},
                      TStepsCase{"ZeroIsRaisedToTheAxisEnd",
                                 {{0, 1, 30}},
                                 {LowestGraphMHz, LowestGraphMHz, 1, 1},
                                 {0, 30, 30, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ButterworthCurve, ThreeDbOnTheEdgesAndLogarithmicallySpaced) {
    const TPassband passband{4, 9};
    const TCurvePoints points = ButterworthCurve(passband, 3, 1, 36, 3);
    ASSERT_EQ(points.MHz.size(), 3u);
    EXPECT_NEAR(points.MHz[0], 1, 1e-12);
    EXPECT_NEAR(points.MHz[1], 6, 1e-12); // the passband's centre, sqrt(4 * 9)
    EXPECT_NEAR(points.MHz[2], 36, 1e-12);
    EXPECT_NEAR(points.Db[1], 0, 1e-9);
    EXPECT_NEAR(ButterworthCurve(passband, 3, 4, 9, 2).Db[0], 10 * std::log10(2.0), 1e-9);
    // x = |1/6 - 6| * 6 / 5 = 7 at 1 MHz: 60 log10(7) and a little.
    EXPECT_NEAR(points.Db[0], 10 * std::log10(1 + std::pow(7.0, 6)), 1e-9);
}

} // namespace
} // namespace tarnwick
