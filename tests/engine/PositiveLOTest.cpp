/*
 * Checks for which first IFs the local oscillator stays above 0 kHz over a whole band. The same
 * rule is tested in three forms: a yes or no for one IF, the open stretch of IFs that satisfy it,
 * and whether a band takes part once its limits are worked out. The edge tables fix the strict
 * comparisons, and the last test ties the band state to the per-IF rule.
 */
#include "engine/PositiveLO.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tarnwick {
namespace {

// The band edges and IFs are 32-bit while a stretch has 64-bit ends, so the tests need the limits
// of both widths.
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();

struct TPositiveLOCase {
    std::string Name;
    std::int32_t Transform;
    std::int32_t FMin, FMax;
    std::int32_t IFKHz;
    bool Expected;
};

class PositiveLO : public ::testing::TestWithParam<TPositiveLOCase> {};

TEST_P(PositiveLO, HoldsOnlyStrictlyBeyondTheEdgeTheSchemeLooksAt) {
    const TPositiveLOCase& c = GetParam();
    EXPECT_EQ(HasPositiveLO(c.Transform, c.FMin, c.FMax, c.IFKHz), c.Expected);
    // The overload taking a band must agree with the one taking loose numbers, so each row is put
    // through both.
    TBand band;
    band.Transform = c.Transform;
    band.FMin = c.FMin;
    band.FMax = c.FMax;
    EXPECT_EQ(HasPositiveLO(band, c.IFKHz), c.Expected);
}

// With IF = RF - LO the oscillator is RF - IF, smallest at FMin: 14000 - 13999 = 1 kHz passes and
// 14000 - 14000 = 0 does not. With IF = RF + LO it is IF - RF, smallest at FMax, so 2001 passes
// against 2000. The other schemes hold at every IF tried, even Int32Min. Inverted bands show that
// the named edge is used, not the smaller or larger of the two.
INSTANTIATE_TEST_SUITE_P(
    Edges, PositiveLO,
    ::testing::Values(
        TPositiveLOCase{"LOminusRFAtZero", trLOminusRF, 14000, 14350, 0, true},
        TPositiveLOCase{"LOminusRFNegativeIF", trLOminusRF, 14000, 14350, -5, true},
        TPositiveLOCase{"LOminusRFInsideBand", trLOminusRF, 14000, 14350, 14100, true},
        TPositiveLOCase{"LOminusRFLowestIF", trLOminusRF, 14000, 14350, Int32Min, true},
        TPositiveLOCase{"LOminusRFHighestIF", trLOminusRF, 14000, 14350, Int32Max, true},
        TPositiveLOCase{"RFminusLOBelowFMin", trRFminusLO, 14000, 14350, 13999, true},
        TPositiveLOCase{"RFminusLOAtFMin", trRFminusLO, 14000, 14350, 14000, false},
        TPositiveLOCase{"RFminusLOInsideBand", trRFminusLO, 14000, 14350, 14100, false},
        TPositiveLOCase{"RFminusLOAboveFMax", trRFminusLO, 14000, 14350, 14351, false},
        TPositiveLOCase{"RFminusLONegativeIF", trRFminusLO, 14000, 14350, -1, true},
        TPositiveLOCase{"RFminusLOBandAtLowestKHz", trRFminusLO, Int32Min, 0, Int32Min, false},
        TPositiveLOCase{"RFminusLOBandAtHighestKHz", trRFminusLO, Int32Max, Int32Max, Int32Max - 1,
                        true},
        TPositiveLOCase{"RFminusLOInvertedBandLooksAtFMin", trRFminusLO, 14350, 14000, 14349, true},
        TPositiveLOCase{"RFplusLOBelowFMin", trRFplusLO, 1800, 2000, 1799, false},
        TPositiveLOCase{"RFplusLOInsideBand", trRFplusLO, 1800, 2000, 1900, false},
        TPositiveLOCase{"RFplusLOAtFMax", trRFplusLO, 1800, 2000, 2000, false},
        TPositiveLOCase{"RFplusLOAboveFMax", trRFplusLO, 1800, 2000, 2001, true},
        TPositiveLOCase{"RFplusLOBandAtHighestKHz", trRFplusLO, 0, Int32Max, Int32Max, false},
        TPositiveLOCase{"RFplusLOBandAtLowestKHz", trRFplusLO, Int32Min, Int32Min, Int32Min + 1,
                        true},
        TPositiveLOCase{"RFplusLOInvertedBandLooksAtFMax", trRFplusLO, 2000, 1800, 1801, true},
        TPositiveLOCase{"SchemeZeroHasNoLO", 0, 1800, 2000, 1900, true},
        TPositiveLOCase{"SchemeFourHasNoLO", 4, 1800, 2000, Int32Max, true},
        TPositiveLOCase{"NegativeSchemeHasNoLO", -1, 1800, 2000, Int32Min, true}),
    [](const auto& info) { return info.param.Name; });

// Both ends of a stretch are exclusive. An open side therefore uses a 64-bit limit, which leaves
// even Int32Min and Int32Max strictly inside; a 32-bit limit would shut out the outermost IF.
TEST(PositiveLOIFs, OpenSidesLieBeyondEveryIF) {
    const TIFStretch every = PositiveLOIFs(trLOminusRF, 14000, 14350);
    EXPECT_EQ(every.Above, Int64Min);
    EXPECT_EQ(every.Below, Int64Max);
    const TIFStretch below = PositiveLOIFs(trRFminusLO, 14000, 14350);
    EXPECT_EQ(below.Above, Int64Min);
    EXPECT_EQ(below.Below, 14000);
    const TIFStretch above = PositiveLOIFs(trRFplusLO, 1800, 2000);
    EXPECT_EQ(above.Above, 2000);
    EXPECT_EQ(above.Below, Int64Max);
}

// A band limited for an IF takes part exactly where the per-IF rule of the sweeps says it does,
// whichever way it was limited.
TEST(TakesPart, AgreesWithTakesPartAtForTheIFTheBandsWereLimitedFor) {
    // Schemes 1 to 3 are the defined ones; -1, 0 and 4 cover values outside them. The IFs step
    // across both band edges, 1800 and 2000, and include the 32-bit extremes.
    for (const std::int32_t scheme : {-1, 0, 1, 2, 3, 4}) {
        for (const bool selected : {false, true}) {
            for (const std::int32_t ifKHz :
                 {Int32Min, -1, 0, 1799, 1800, 1900, 2000, 2001, Int32Max}) {
                TBands bands;
                AddBand(bands, "b", selected, 1800, 2000, scheme);
                UpdateBandLimits(bands, ifKHz, 3, gmPercent);
                EXPECT_EQ(TakesPart(bands[0]), TakesPartAt(bands[0], ifKHz))
                    << "scheme " << scheme << ", selected " << selected << ", IF " << ifKHz;
                // LimitAtIF works here on bands already limited for the same IF, so the second
                // check also shows that limiting again leaves the answer unchanged.
                LimitAtIF(bands, ifKHz);
                EXPECT_EQ(TakesPart(bands[0]), TakesPartAt(bands[0], ifKHz))
                    << "scheme " << scheme << ", selected " << selected << ", IF " << ifKHz;
            }
        }
    }
}

} // namespace
} // namespace tarnwick
