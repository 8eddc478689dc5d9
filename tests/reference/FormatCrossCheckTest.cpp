// The reference's own "#0.000" writer against hand-worked values, then against the engine's.
#include "ReferenceFormat.h"

#include "engine/NumberFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace tarnwick::reference {
namespace {

// One hand-worked case. Name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct FormatCase {
    const char* Name;
    double Value;
    const char* Text;
};

class ReferenceFormatGolden : public testing::TestWithParam<FormatCase> {};

// Checks the reference alone, so the random comparison below measures the engine against a writer
// already tested on ties, carries and signs.
TEST_P(ReferenceFormatGolden, WritesExactValueRoundedHalfAway) {
    EXPECT_EQ(FormatThreeDecimals(GetParam().Value), GetParam().Text);
}

// Decimal expansions of the doubles worked out by hand (exact binary values).
INSTANTIATE_TEST_SUITE_P(
    Cases, ReferenceFormatGolden,
    testing::Values(FormatCase{"ExactTieGoesUp", 1.0625, "1.063"},
                    FormatCase{"NegativeExactTieGoesDown", -1.0625, "-1.063"},
                    FormatCase{"StoredAboveTie", 2.0005, "2.001"}, // 2.00050000000000016...
                    FormatCase{"StoredBelowTie", 1.0005, "1.000"}, // 1.00049999999999994...
                    FormatCase{"CarryIntoIntegerPart", 999.9995, "1000.000"},
                    FormatCase{"BelowTieNoCarry", 9.9995, "9.999"},
                    FormatCase{"SmallAboveTie", 0.0005, "0.001"},
                    FormatCase{"NegativeRoundsToZeroUnsigned", -0.0004, "0.000"},
                    FormatCase{"NegativeZero", -0.0, "0.000"}, FormatCase{"Zero", 0.0, "0.000"},
                    FormatCase{"LeadingZeroKept", 0.25, "0.250"},
                    FormatCase{"NoThousandsSeparator", 123456.7, "123456.700"},
                    FormatCase{"WorkedExampleRX", 29.556666666666665, "29.557"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.Name; });

// Doubles near thousandths and near ties, where a rounding slip shows first.
TEST(FormatCrossCheck, EngineWritesTheSameTexts) {
    // The fixed seed repeats the same engine output on each run, so a failure can be reproduced.
    std::mt19937_64 dice(20261214);
    for (int i = 0; i < 200000; ++i) {
        // A whole number from -2000000 to 2000000, which the first cases turn into values between
        // about -2000 and 2000.
        const auto thousandths =
            static_cast<double>(static_cast<std::int64_t>(dice() % 4000001) - 2000000);
        double value = 0;
        switch (i % 5) {
        case 0:
            value = thousandths / 1000.0;
            break;
        case 1:
            value = (thousandths + 0.5) / 1000.0;
            break;
        case 2:
            // One representable step off the near tie: i = 7 moves up, i = 2 moves down.
            value = std::nextafter((thousandths + 0.5) / 1000.0, (i % 2) ? 1e9 : -1e9);
            break;
        case 3:
            // Sixteenths are exact in binary, and each odd one is a true tie at the third decimal,
            // such as 0.0625 or 0.1875.
            value = thousandths / 16.0 + static_cast<double>(dice() % 16) / 16.0;
            break;
        default:
            // Random fraction bits under a biased exponent of 1013 to 1042 give magnitudes from
            // 2^-10 up to just below 2^20, with no infinity or NaN.
            value = std::bit_cast<double>((dice() & 0x000FFFFFFFFFFFFFull) |
                                          (static_cast<std::uint64_t>(1013 + dice() % 30) << 52));
            if (dice() % 2 == 0)
                value = -value;
            break;
        }
        ASSERT_EQ(FormatMHz(value), FormatThreeDecimals(value)) << "value " << value;
    }
}

} // namespace
} // namespace tarnwick::reference
