/*
 * Checks how scores per IF are reduced to what a plot of limited width can show. ColumnScores
 * keeps single IFs while they are few, and otherwise gives the lowest and highest score for each
 * pixel column; HighestScore finds the top of the visible part. Element i of the scores belongs to
 * the first IF plus i. KeyNearIFs limits extreme axis positions so that far zooms still work.
 */
#include "render/LandscapeColumns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>

namespace tarnwick {
namespace {

std::vector<double> Scores(std::size_t count) {
    // The scores jump about between 0 and 11, starting 0, 7.3, 3.6, 10.9, so neighbours differ and
    // a column with the wrong limits is likely to show.
    std::vector<double> quality(count);
    for (std::size_t i = 0; i < count; ++i)
        quality[i] = std::fmod(static_cast<double>(i) * 7.3, 11.0);
    return quality;
}

TEST(ColumnScores, FewerIFsThanColumnsKeepsEveryVisibleIFAndOneNeighbourEachSide) {
    const std::vector<double> quality{5, 4, 3, 2, 1, 0};
    // IFs 100..105; keys 100.6 to 103.4 show 101, 102 and 103.
    const std::vector<TColumnScores> expected{
        {100, 5, 5}, {101, 4, 4}, {102, 3, 3}, {103, 2, 2}, {104, 1, 1}};
    // The neighbours 100 and 104 let the curve run on to the view's edges; 105 is dropped.
    EXPECT_EQ(ColumnScores(quality, 100, 100.6, 103.4, 50), expected);
}

TEST(ColumnScores, AMillionIFsGiveEachColumnTheLowestAndHighestOfItsIFs) {
    const std::vector<double> quality = Scores(1'000'000);
    const std::int32_t from = 5000;
    const int columns = 800;
    // The half steps keep column borders between IFs. Each column is 1,000,000 / 800 = 1250 wide:
    // column 0 runs from 4999.5 to 6249.5, holds indices 0 to 1249 and has its key at 5624.5.
    const double lo = from - 0.5, hi = from + 999'999.5;
    const std::vector<TColumnScores> got = ColumnScores(quality, from, lo, hi, columns);
    ASSERT_EQ(got.size(), static_cast<std::size_t>(columns));
    const double width = (hi - lo) / columns;
    for (int c = 0; c < columns; ++c) {
        const auto first = static_cast<std::size_t>(std::ceil(lo + c * width) - from);
        const auto end = std::min(quality.size(),
                                  static_cast<std::size_t>(std::ceil(lo + (c + 1) * width) - from));
        const auto [low, high] =
            std::minmax_element(quality.begin() + first, quality.begin() + end);
        const TColumnScores& column = got[static_cast<std::size_t>(c)];
        EXPECT_DOUBLE_EQ(column.Key, lo + (c + 0.5) * width) << c;
        EXPECT_EQ(column.Min, *low) << c;
        EXPECT_EQ(column.Max, *high) << c;
    }
}

TEST(ColumnScores, AViewBesideTheValuesGivesOnlyTheIFNextToIt) {
    const std::vector<double> quality{1, 2, 3};
    // The IFs are 10 to 12, so 12 is the nearest to a view starting at 12.5.
    EXPECT_EQ(ColumnScores(quality, 10, 12.5, 20, 5), (std::vector<TColumnScores>{{12, 3, 3}}));
    EXPECT_EQ(ColumnScores(quality, 10, 0, 9.5, 5), (std::vector<TColumnScores>{{10, 1, 1}}));
    EXPECT_TRUE(ColumnScores({}, 10, 0, 20, 5).empty());
}

TEST(HighestScore, LooksOnlyAtTheIFsInView) {
    const std::vector<double> quality{9, 1, 2, 8};
    // The higher scores 9 and 8 belong to 100 and 103, just outside the view. A view without IFs
    // gives 0.
    EXPECT_EQ(HighestScore(quality, 100, 100.5, 102.5), 2);
    EXPECT_EQ(HighestScore(quality, 100, 200, 300), 0);
}

// A view zoomed far out (some 230 wheel notches reach +-1e25 kHz) still finds the IFs in it.
struct TFarViewCase {
    std::string Name;
    double Lo, Hi;
    std::vector<double> Keys; // of the IFs kept
    double Highest;
};

class FarView : public ::testing::TestWithParam<TFarViewCase> {};

TEST_P(FarView, KeepsTheIFsInViewAndTheirHighestScore) {
    const TFarViewCase& c = GetParam();
    const std::vector<double> quality{5, 4, 3, 2, 1, 0}; // IFs 100..105
    std::vector<double> keys;
    for (const TColumnScores& column : ColumnScores(quality, 100, c.Lo, c.Hi, 50))
        keys.push_back(column.Key);
    EXPECT_EQ(keys, c.Keys);
    EXPECT_EQ(HighestScore(quality, 100, c.Lo, c.Hi), c.Highest);
}

constexpr double Far = 1e25;
constexpr double Infinite = std::numeric_limits<double>::infinity();

// With the low side at 100.6, IF 100 is kept as a neighbour but does not count for the highest
// score, which is 4 and not 5. Views wholly far away keep no neighbour.
INSTANTIATE_TEST_SUITE_P(
    LandscapeColumns, FarView,
    ::testing::Values(TFarViewCase{"BothSidesFarOut", -Far, Far, {100, 101, 102, 103, 104, 105}, 5},
                      TFarViewCase{"LowSideFarOut", -Far, 103.4, {100, 101, 102, 103, 104}, 5},
                      TFarViewCase{"HighSideFarOut", 100.6, Far, {100, 101, 102, 103, 104, 105}, 4},
                      TFarViewCase{"WholeViewBelowTheIFs", -Far, -Far / 2, {}, 0},
                      TFarViewCase{"WholeViewAboveTheIFs", Far / 2, Far, {}, 0},
                      TFarViewCase{
                          "Infinite", -Infinite, Infinite, {100, 101, 102, 103, 104, 105}, 5}),
    [](const auto& info) { return info.param.Name; });

TEST(KeyNearIFs, KeepsEveryIFOnItsSide) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(KeyNearIFs(1234.5), 1234.5);
    EXPECT_EQ(KeyNearIFs(lowest - 0.5), lowest - 0.5);
    EXPECT_EQ(KeyNearIFs(highest + 0.5), highest + 0.5);
    // Far positions are pulled in to less than 4e9 in size yet stay strictly beyond the outermost
    // 32-bit IF and its half step, so no IF changes sides.
    EXPECT_LT(KeyNearIFs(-Far), lowest - 0.5);
    EXPECT_GT(KeyNearIFs(Far), highest + 0.5);
    EXPECT_LT(std::abs(KeyNearIFs(-Far)), 4e9);
    EXPECT_LT(KeyNearIFs(Far), 4e9);
}

} // namespace
} // namespace tarnwick
