/*
 * Checks how a band plan is reduced to the two numbers its chart rows share, the widest guarded
 * range and the widest lower guard in kHz, and which bands get a row. ChartValues and ChartRows
 * must agree on the bands they take, those both selected and feasible, so that the scale fits the
 * rows shown.
 */
#include "ChartTestData.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarnwick {
namespace {

using testing::WorkedExamplePlan;

TEST(ChartValues, WorkedExampleTakesTheTenMetreBand) {
    // 10 m, guarded 27160..30591, has both the widest guarded range and the widest lower guard.
    EXPECT_EQ(ChartValues(WorkedExamplePlan()), (TChartValues{3431, 840}));
}

// Rows are indexes into the plan, in plan order, so they can be passed on as the band argument of
// the painting and tip functions.
TEST(ChartRows, WorkedExampleListsTheNineTickedBands) {
    // "All" is not ticked.
    EXPECT_EQ(ChartRows(WorkedExamplePlan()),
              (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

// The two maxima are sought separately, so the resulting pair need not describe any single band.
TEST(ChartValues, ScaleAndOriginMayComeFromDifferentBands) {
    TBands bands;
    AddBand(bands, "wide", true, 1000, 5000, trLOminusRF);
    AddBand(bands, "lead", true, 20000, 20100, trLOminusRF);
    UpdateBandLimits(bands, 8867, 10, gmPercent);
    // Guards: 900..5500 (span 4600, lead-in 100) and 18000..22110 (span 4110, lead-in 2000).
    EXPECT_EQ(ChartValues(bands), (TChartValues{4600, 2000}));
}

struct Excluded {
    const char* name;
    bool selected;
    bool feasible;
};

class ChartValuesExcluded : public ::testing::TestWithParam<Excluded> {};

// Index 8 is the 10 m band, and one false flag is enough to drop it. The maxima then fall to 22093
// - 20370 = 1723 and 24890 - 24144 = 746.
TEST_P(ChartValuesExcluded, BandTakesNoPartAndGetsNoRow) {
    TBands bands = WorkedExamplePlan();
    bands[8].Selected = GetParam().selected;
    bands[8].Feasible = GetParam().feasible;
    // Without 10 m, 15 m (20370..22093) is the widest and 12 m (24144 below 24890) leads in most.
    EXPECT_EQ(ChartValues(bands), (TChartValues{1723, 746}));
    EXPECT_EQ(ChartRows(bands), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

INSTANTIATE_TEST_SUITE_P(Bands, ChartValuesExcluded,
                         ::testing::Values(Excluded{"Unselected", false, true},
                                           Excluded{"Infeasible", true, false},
                                           Excluded{"Neither", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChartValues, NoListedBandGivesZeroAndNoRows) {
    TBands bands = WorkedExamplePlan();
    for (TBand& b : bands)
        b.Selected = false;
    EXPECT_EQ(ChartValues(bands), (TChartValues{0, 0}));
    EXPECT_TRUE(ChartRows(bands).empty());
}

// The widths are 6900 - 7300 = -400 and 7000 - 7300 = -300, both below the zero the result keeps.
// The band still gets a row, so painting and tips have to cope with a span of 0.
TEST(ChartValues, NegativeWidthsNeverReplaceZero) {
    TBands bands;
    AddBand(bands, "narrowed", true, 7000, 7200, trLOminusRF);
    UpdateBandLimits(bands, 8867, -300, gmKHz); // guarded 7300..6900
    EXPECT_EQ(ChartValues(bands), (TChartValues{0, 0}));
    EXPECT_EQ(ChartRows(bands), (std::vector<std::int32_t>{0}));
}

// The range is 2^32 - 1 and the lead-in 0 + 2^31, one above the 32-bit maximum, so neither
// difference may be formed in 32-bit signed arithmetic.
TEST(ChartValues, DifferenceBeyondThe32BitRangeIsHeldAtItsMaximum) {
    TBands bands;
    AddBand(bands, "huge", true, 0, 0, trLOminusRF);
    bands[0].Feasible = true;
    bands[0].GuardMin = std::numeric_limits<std::int32_t>::min();
    bands[0].GuardMax = std::numeric_limits<std::int32_t>::max();
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(ChartValues(bands), (TChartValues{max, max}));
}

} // namespace
} // namespace tarnwick
