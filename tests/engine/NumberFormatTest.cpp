/*
 * Checks how numbers become text: fixed decimals, MHz with a chosen separator, and a form that
 * reads back to the same double. The fixed cases run as one table through a single parameterised
 * test, while the other tests call their formatter directly.
 */
#include "engine/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarnwick {
namespace {

struct FormatCase {
    const char* name;
    double value;
    int decimals;
    const char* text;
};

class Fixed : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Fixed, RoundsHalfAwayFromZeroOnExactValue) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text);
}

// Rounding goes by the stored double, not the decimal typed in the source. 1.0625 is exact in
// binary, so it is a real tie and goes away from zero to 1.063. 1.0005 is stored slightly below
// its tie and 2.0005 slightly above, hence 1.000 and 2.001.
INSTANTIATE_TEST_SUITE_P(
    Cases, Fixed,
    ::testing::Values(FormatCase{"ExactTieRoundsUp", 1.0625, 3, "1.063"},
                      FormatCase{"StoredBelowTieRoundsDown", 1.0005, 3, "1.000"},
                      FormatCase{"StoredAboveTieRoundsUp", 2.0005, 3, "2.001"},
                      FormatCase{"NegativeTieRoundsAway", -1.0625, 3, "-1.063"},
                      FormatCase{"Zero", 0.0, 3, "0.000"},
                      FormatCase{"NegativeZeroHasNoSign", -0.0, 3, "0.000"},
                      FormatCase{"TinyNegativeHasNoSign", -0.0001, 3, "0.000"},
                      FormatCase{"LeadingZero", 0.5, 3, "0.500"},
                      FormatCase{"CarryIntoInteger", 9.9996, 3, "10.000"},
                      FormatCase{"WorkedExampleSpur", 1.970444444444, 3, "1.970"},
                      FormatCase{"WholeHalfUp", 2.5, 0, "3"},
                      FormatCase{"WholeHalfUpNegative", -2.5, 0, "-3"},
                      FormatCase{"WholeBelowHalf", 2.4999, 0, "2"},
                      FormatCase{"LargeInteger", 1e20, 3, "100000000000000000000.000"},
                      FormatCase{"Subnormal", 5e-324, 3, "0.000"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FormatFixed, UsesCallersSeparator) { EXPECT_EQ(FormatMHz(8.867, ','), "8,867"); }

TEST(FormatFixed, NonFiniteDoesNotThrow) {
    EXPECT_EQ(FormatMHz(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FormatMHz(std::nan("")), "NAN");
}

TEST(RoundTrip, ReadsBackIdentical) {
    for (double v : {1.9704444444444444, 0.1, 29.556666666666665, 1e-300, 123456789.0}) {
        EXPECT_EQ(std::stod(RoundTrip(v)), v) << RoundTrip(v);
    }
    // Reading back equal would also hold for a 17-digit text such as 0.10000000000000001, so this
    // line separately pins the short form.
    EXPECT_EQ(RoundTrip(0.1), "0.1");
}

} // namespace
} // namespace tarnwick
