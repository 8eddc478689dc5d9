/*
 * Checks the multi-threaded sweep against the one-thread sweep, which is the reference for the
 * ranking, then its progress callback, its cancel flag and its refusal of a reversed range. The
 * callbacks write to locals of the test, and the tests read those only after the call has
 * returned.
 */
#include "scan/ParallelScan.h"
#include "engine/Error.h"

#include "ScanTestPlans.h"
#include "scan/ScanIFRange.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace tarnwick {
namespace {

using testing::StartPlan;

std::vector<TRankEntry> EntriesOf(const TRanking& ranking) {
    return {ranking.Entries().begin(), ranking.Entries().end()};
}

struct TJobsCase {
    std::int32_t Jobs;
    bool WeightByOrder;
};

class ParallelScan : public ::testing::TestWithParam<TJobsCase> {};

// A range of several blocks, scored on any number of threads, ranks as the one-thread sweep.
TEST_P(ParallelScan, RanksAsTheOneThreadSweep) {
    const TBands bands = StartPlan();
    TScanSettings settings;
    settings.StartIF = 1000;
    settings.StopIF = 30000;
    settings.WeightByOrder = GetParam().WeightByOrder;
    // Both tables are compared entry by entry in rank order, so an IF merged into its neighbour in
    // one sweep but not in the other fails as well.
    EXPECT_EQ(EntriesOf(ScanIFRangeParallel(bands, settings, GetParam().Jobs)),
              EntriesOf(ScanIFRange(bands, settings, {})));
}

INSTANTIATE_TEST_SUITE_P(ScanIFRangeParallel, ParallelScan,
                         ::testing::Values(TJobsCase{1, true}, TJobsCase{2, true},
                                           TJobsCase{3, false}, TJobsCase{0, false}),
                         [](const auto& info) {
                             return std::to_string(info.param.Jobs) + "Jobs" +
                                    (info.param.WeightByOrder ? "Weighted" : "Counted");
                         });

TEST(ScanIFRangeParallel, ReportsProgressUpToTheWholeRange) {
    TScanSettings settings;
    settings.StartIF = -20000;
    settings.StopIF = 20000;
    std::vector<std::int64_t> done;
    ScanIFRangeParallel({}, settings, 2, [&](std::int64_t now, std::int64_t total) {
        // Both ends count: -20000..20000 holds 40001 IFs, zero included.
        EXPECT_EQ(total, 40001);
        done.push_back(now);
    });
    // An assertion that ends the test, because back() on an empty vector below is undefined.
    ASSERT_FALSE(done.empty());
    EXPECT_TRUE(std::ranges::is_sorted(done));
    EXPECT_EQ(done.back(), 40001);
}

TEST(ScanIFRangeParallel, HandsOutNoMoreIFsOnceCancelled) {
    TScanSettings settings;
    settings.StartIF = 1;
    settings.StopIF = 10'000'000;
    std::atomic<bool> cancel = false;
    std::int64_t lastDone = 0;
    ScanIFRangeParallel(
        StartPlan(), settings, 2,
        [&](std::int64_t done, std::int64_t) {
            // Reports that still come after the flag is set overwrite this, so it ends up as the
            // last count reported.
            lastDone = done;
            cancel = true;
        },
        &cancel);
    EXPECT_GT(lastDone, 0);
    // The range holds 10,000,000 IFs, so fewer than 100,000 may be done; that leaves room for work
    // already handed out when the flag was set.
    EXPECT_LT(lastDone, settings.IFCount() / 100);
}

TEST(ScanIFRangeParallel, RejectsAnInvalidRange) {
    TScanSettings settings;
    settings.StartIF = 9000;
    settings.StopIF = 8000;
    EXPECT_THROW(ScanIFRangeParallel(StartPlan(), settings, 2), TError);
}

} // namespace
} // namespace tarnwick
