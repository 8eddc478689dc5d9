/*
 * Checks at which IFs a plan can be built with a positive LO: first for one band at the edges of
 * each scheme, then for the selected bands of a whole plan, and last as the stretch of IFs that
 * suits all bands at once. The limits are exclusive, so the cases come in pairs one kHz apart.
 */
#include "scan/PlanFeasibility.h"

#include "ScanTestPlans.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnwick {
namespace {

using testing::Band;

struct TBandCase {
    std::string Name;
    std::int32_t Transform;
    std::int32_t IFKHz;
    bool Expected;
};

class PositiveLO : public ::testing::TestWithParam<TBandCase> {};

// The band is 14000..14350 kHz throughout. With RF - LO the LO is RF - IF, lowest at FMin: 1 kHz
// at IF 13999, but 0 at 14000, which fails. With RF + LO it is IF - RF, lowest at FMax: 0 at
// 14350, 1 at 14351.
TEST_P(PositiveLO, FollowsTheScheme) {
    const TBandCase& c = GetParam();
    EXPECT_EQ(HasPositiveLO(Band(c.Transform, 14000, 14350), c.IFKHz), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(PlanFeasibility, PositiveLO,
                         ::testing::Values(TBandCase{"RFminusLOBelowFMin", trRFminusLO, 13999,
                                                     true},
                                           TBandCase{"RFminusLOAtFMin", trRFminusLO, 14000, false},
                                           TBandCase{"RFplusLOAtFMax", trRFplusLO, 14350, false},
                                           TBandCase{"RFplusLOAboveFMax", trRFplusLO, 14351, true},
                                           TBandCase{"LOminusRFAtZero", trLOminusRF, 0, true},
                                           TBandCase{"LOminusRFNegative", trLOminusRF, -5, true},
                                           TBandCase{"UnknownScheme", 4, 20000, true}),
                         [](const auto& info) { return info.param.Name; });

TEST(PlanFeasibility, NamesTheSelectedBandsWithoutLO) {
    TBands bands = testing::StartPlan();
    // 20 m starts at 14000 kHz, 17 m at 18068 kHz; "All" (LO - RF) is not selected anyway.
    EXPECT_TRUE(BandsWithoutLO(bands, 13999).empty());
    // The result holds positions in the plan, counted from 0. An IF equal to a band's lower edge
    // already rules that band out, so 18068 names both.
    EXPECT_EQ(BandsWithoutLO(bands, 18068), (std::vector<std::int32_t>{4, 5}));
    EXPECT_TRUE(PlanWorksAt(bands, 13999));
    EXPECT_FALSE(PlanWorksAt(bands, 14000));
    bands[4].Selected = false;
    EXPECT_EQ(BandsWithoutLO(bands, 18068), (std::vector<std::int32_t>{5}));
    // With band 4 deselected, band 5 alone sets the upper limit, which moves from 13999 to 18067.
    EXPECT_TRUE(PlanWorksAt(bands, 18067));
}

TEST(PlanFeasibility, WorksBetweenTheRFplusLOAndRFminusLOBands) {
    TBands bands;
    bands.push_back(Band(trRFplusLO, 1800, 2000));
    bands.push_back(Band(trRFminusLO, 14000, 14350));
    bands.push_back(Band(trRFplusLO, 3500, 3800));
    // The highest FMax of the RF + LO bands sets the lower end, 3800 and not 2000, although that
    // band comes last; the RF - LO band sets the upper end. The stretch is 3801..13999.
    const TIFStretch working = WorkingIFs(bands);
    EXPECT_FALSE(working.Contains(3800));
    EXPECT_TRUE(working.Contains(3801));
    EXPECT_TRUE(working.Contains(13999));
    EXPECT_FALSE(working.Contains(14000));
    EXPECT_TRUE(PlanWorksAt({}, 0));
}

} // namespace
} // namespace tarnwick
