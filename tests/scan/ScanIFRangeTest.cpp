/*
 * Runs the one-thread sweep with hooks that record their calls, and checks both the calls and the
 * returned table. For each IF the order is progress, then the changed ranking if the IF made a new
 * entry, then yield. The ranking is shown once more when the sweep completes or yield asks for a
 * stop, but not when a hook throws. An invalid range is refused before any hook runs.
 */
#include "scan/ScanIFRange.h"
#include "engine/Error.h"

#include "ScanTestPlans.h"
#include "engine/QualityScore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::StartPlan;

// Sets the two ends only. The tests that compare with EvaluateIF spell out orders 15 and 7 and
// three true flags, so those literals have to match the defaults of the settings.
TScanSettings Sweep(std::int32_t startIF, std::int32_t stopIF) {
    TScanSettings settings;
    settings.StartIF = startIF;
    settings.StopIF = stopIF;
    return settings;
}

std::vector<TRankEntry> EntriesOf(const TRanking& ranking) {
    return {ranking.Entries().begin(), ranking.Entries().end()};
}

// Records the hooks' calls as "P<IF>" (progress), "C<entries>" (ranking changed) and "Y" (yield).
struct TRecorder {
    std::vector<std::string> Calls;
    std::optional<std::int32_t> StopAt; // yield reports a stop at this IF
    std::optional<std::int32_t> FailAt; // yield raises at this IF
    std::int32_t Current = 0;

    // The callbacks capture this, so the recorder must outlive the hooks and stay where it is
    // while they are in use. They are given by position: progress, ranking changed, yield.
    TScanHooks Hooks() {
        return {[this](std::int32_t ifKHz) {
                    Current = ifKHz;
                    Calls.push_back("P" + std::to_string(ifKHz));
                },
                [this](const TRanking& ranking) {
                    Calls.push_back("C" + std::to_string(ranking.RankCount()));
                },
                [this] {
                    // Recorded before the throw, so the list also shows the yield that failed.
                    Calls.push_back("Y");
                    if (Current == FailAt)
                        throw std::runtime_error("no memory");
                    // An empty optional never equals a number, so a recorder with neither field
                    // set runs the sweep to its end.
                    return Current == StopAt;
                }};
    }
};

class InvalidIFRange : public ::testing::TestWithParam<std::pair<std::int32_t, std::int32_t>> {};

TEST_P(InvalidIFRange, IsRejectedBeforeAnyIF) {
    TRecorder recorder;
    try {
        ScanIFRange(StartPlan(), Sweep(GetParam().first, GetParam().second), recorder.Hooks());
        // Reached only if nothing was thrown; without it a sweep that accepted the range would
        // skip the message check unnoticed.
        FAIL() << "no error";
    } catch (const TError& error) {
        EXPECT_STREQ(error.what(), "Invalid IF range");
    }
    EXPECT_THAT(recorder.Calls, ::testing::IsEmpty());
}

// A zero at either end is refused even where the order is right, as in 0..5, while a range that
// merely passes through zero is accepted.
INSTANTIATE_TEST_SUITE_P(ScanIFRange, InvalidIFRange,
                         ::testing::Values(std::pair{0, 5}, std::pair{5, 0}, std::pair{0, 0},
                                           std::pair{10, 9}, std::pair{-5, -6}));

// With no band every score is 0, so all IFs join the first entry and only it is reported.
TEST(ScanIFRange, CallsTheHooksInStepOrderAndShowsTheTableOnceMoreAtTheEnd) {
    TRecorder recorder;
    const TRanking ranking = ScanIFRange({}, Sweep(8000, 8002), recorder.Hooks());
    // 8000 opens the entry and is reported; 8001 and 8002 only widen it, so they bring no "C". The
    // last "C1" is the closing show.
    EXPECT_THAT(recorder.Calls, ElementsAre("P8000", "C1", "Y", "P8001", "Y", "P8002", "Y", "C1"));
    EXPECT_THAT(EntriesOf(ranking), ElementsAre(TRankEntry{8000, 8002, 0}));
}

TEST(ScanIFRange, NegativeStartPassesThroughZero) {
    TRecorder recorder;
    // Eleven IFs, with zero scored like the rest: were it left out, the entry would break in two
    // at the gap.
    const TRanking ranking = ScanIFRange({}, Sweep(-5, 5), recorder.Hooks());
    std::vector<std::string> progress;
    for (const std::string& call : recorder.Calls) {
        if (call[0] == 'P')
            progress.push_back(call);
    }
    EXPECT_THAT(progress,
                ElementsAre("P-5", "P-4", "P-3", "P-2", "P-1", "P0", "P1", "P2", "P3", "P4", "P5"));
    EXPECT_THAT(EntriesOf(ranking), ElementsAre(TRankEntry{-5, 5, 0}));
}

TEST(ScanIFRange, SingleIF) {
    const TBands bands = StartPlan();
    const TRanking ranking = ScanIFRange(bands, Sweep(8867, 8867), {});
    EXPECT_THAT(
        EntriesOf(ranking),
        ElementsAre(TRankEntry{8867, 8867, EvaluateIF(bands, 15, 8.867, 7, true, true, true)}));
}

TEST(ScanIFRange, StopEndsTheSweepAfterTheIFInProgress) {
    TRecorder recorder;
    recorder.StopAt = 8001;
    const TRanking ranking = ScanIFRange({}, Sweep(8000, 8005), recorder.Hooks());
    EXPECT_THAT(recorder.Calls, ElementsAre("P8000", "C1", "Y", "P8001", "Y", "C1"));
    // The IF at which yield asks for the stop has already been ranked, so the entry reaches 8001.
    EXPECT_THAT(EntriesOf(ranking), ElementsAre(TRankEntry{8000, 8001, 0}));
}

TEST(ScanIFRange, FailureEndsTheSweepWithoutTheFinalShow) {
    TRecorder recorder;
    recorder.FailAt = 8001;
    EXPECT_THROW(ScanIFRange({}, Sweep(8000, 8005), recorder.Hooks()), std::runtime_error);
    EXPECT_THAT(recorder.Calls, ElementsAre("P8000", "C1", "Y", "P8001", "Y"));
}

// The settings' own scores, ranked one by one, give the sweep's table; every reported change
// and the end show the table as it then stands.
TEST(ScanIFRange, RanksEachIFsScore) {
    const TBands bands = StartPlan();
    TScanSettings settings = Sweep(8367, 9367);

    TRanking expected;
    std::vector<std::vector<TRankEntry>> expectedShows;
    for (std::int32_t ifKHz = settings.StartIF; ifKHz <= settings.StopIF; ++ifKHz) {
        // RankIF's answer decides whether the sweep should show the table, so a copy is taken at
        // exactly those steps, plus one after the loop for the closing show.
        if (expected.RankIF(ifKHz, EvaluateIF(bands, 15, ifKHz / 1000.0, 7, true, true, true)))
            expectedShows.push_back(EntriesOf(expected));
    }
    expectedShows.push_back(EntriesOf(expected));

    std::vector<std::vector<TRankEntry>> shows;
    TScanHooks hooks;
    hooks.RankingChanged = [&](const TRanking& ranking) { shows.push_back(EntriesOf(ranking)); };
    const TRanking ranking = ScanIFRange(bands, settings, hooks);
    EXPECT_EQ(EntriesOf(ranking), EntriesOf(expected));
    EXPECT_THAT(shows, ElementsAreArray(expectedShows));
    // Makes sure the range was long enough to fill the table, so that replacing entries was tested
    // too.
    EXPECT_EQ(ranking.RankCount(), RankSize);
}

// The plan is read afresh at every IF: bands dropped during a step count no more from the next.
TEST(ScanIFRange, PlanChangedBetweenStepsAppliesFromTheNextIF) {
    TBands bands = StartPlan();
    const double first = EvaluateIF(bands, 15, 8.867, 7, true, true, true);
    TScanHooks hooks;
    // Yield runs after the IF has been scored, so 8867 still gets the full plan's score. From 8868
    // on no band is selected and the score is 0; 8868 goes above 8867 and 8869 joins it. This
    // works only because the sweep sees the caller's own bands, not a copy made at the start.
    hooks.Yield = [&] {
        for (TBand& band : bands)
            band.Selected = false;
        return false;
    };
    const TRanking ranking = ScanIFRange(bands, Sweep(8867, 8869), hooks);
    EXPECT_THAT(EntriesOf(ranking),
                ElementsAre(TRankEntry{8868, 8869, 0}, TRankEntry{8867, 8867, first}));
}

} // namespace
} // namespace tarnwick
