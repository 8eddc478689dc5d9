/*
 * Checks that the results a TWorkingSet works out stay in step with the plan, settings, mixer
 * table and targets it holds. Changes go in through the setters, Load and UseBuiltInPlan; spur
 * lists, reports, scores, sweeps and requirements are queries that leave the revision alone.
 * Calculations and requirements are kept until something they depend on changes. The tests start
 * from BuiltInWorkingSet, apart from those for held settings and the default sweep range, and
 * compare with the worked example or with a second way to the same figure.
 */
#include "engine/Error.h"
#include "workset/TWorkingSet.h"

#include "PublishedTable.h"
#include "WorkedExample.h"
#include "engine/SpurLevel.h"
#include "storage/SpurListFile.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnwick::testing {
namespace {

// The set has no mixer table yet; tests of weightings that need one call SetMixer themselves.
TWorkingSet BuiltInWorkingSet() {
    TWorkingSet work;
    work.UseBuiltInPlan();
    return work;
}

TEST(WorkingSet, BuiltInPlanGivesTheWorkedExampleReport) {
    const TWorkingSet work = BuiltInWorkingSet();
    EXPECT_EQ(work.Bands(), WorkedExamplePlan());
    EXPECT_EQ(work.Calculation(TSpurView::svBoth)->Spurs, WorkedExampleSpurs());
    std::vector<TSpurListRow> rows;
    // The rows pass through the same text form as the spur list file, so the comparison covers
    // order and formatting as well as the figures.
    for (const TBadFreqInfo& row : work.Report(TSpurView::svBoth, {}))
        rows.push_back(ReportCells(row));
    EXPECT_EQ(SpurListText(rows), WorkedExampleSpurListFile);
}

TEST(WorkingSet, CalculatesOncePerChangeAndAfreshAfterOne) {
    TWorkingSet work = BuiltInWorkingSet();
    const auto first = work.Calculation(TSpurView::svBoth);
    // The pointers are compared, not the contents: an equal result worked out again would fail
    // here.
    EXPECT_EQ(work.Calculation(TSpurView::svBoth), first);
    work.Report(TSpurView::svBoth, {TReportSort::rsFrequency, true}); // shapes the report only
    EXPECT_EQ(work.Calculation(TSpurView::svBoth), first);
    work.SetIF(9000);
    const auto second = work.Calculation(TSpurView::svBoth);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Settings.IFKHz, 9000);
    // The calculation of 8867 kHz is still whole for whoever shows it.
    EXPECT_EQ(first->Spurs, WorkedExampleSpurs());
}

TEST(WorkingSet, CalculatesAfreshForAnotherViewAndReportsWithTheOptionsGiven) {
    const TWorkingSet work = BuiltInWorkingSet();
    const auto both = work.Calculation(TSpurView::svBoth);
    const auto rx = work.Calculation(TSpurView::svRX);
    EXPECT_EQ(rx->View, TSpurView::svRX);
    EXPECT_LT(rx->Spurs.size(), both->Spurs.size());
    // A copy, so the reports asked for below with other options cannot alter what the last check
    // compares with.
    const TBadFreqInfos folded = work.Report(TSpurView::svBoth, {});
    ASSERT_EQ(folded.size(), 9u);
    const TBadFreqInfos& all = work.Report(TSpurView::svBoth, {TReportSort::rsFrequency, true});
    EXPECT_EQ(all.size(), 13u);
    // The third option is the thousands separator, which turns 17734 into "17,734".
    EXPECT_EQ(work.Report(TSpurView::svBoth, {TReportSort::rsOrder, false, ','})[0].SpurFreq,
              "17,734");
    EXPECT_EQ(work.Report(TSpurView::svBoth, {}), folded) << "asked again, the same rows";
}

TEST(WorkingSet, TheTableLimitLeavesEntriesOutOfTheSpurList) {
    TWorkingSet work = BuiltInWorkingSet();
    TMixer mixer = PublishedMixer();
    mixer.Limit = -50;
    work.SetMixer(mixer);
    TSpurs expected = WorkedExampleSpurs();
    DropBelowLimit(expected, mixer);
    // Without this the test could pass for nothing: a limit that drops no spur would give equal
    // lists even if the calculation ignored it.
    ASSERT_LT(expected.size(), WorkedExampleSpurs().size());
    EXPECT_EQ(work.Calculation(TSpurView::svBoth)->Spurs, expected);
}

TEST(WorkingSet, SettingsAreHeldAsTheControlsShowThem) {
    TWorkingSet work;
    // The second value is cut from 60 to 50 and the third raised from 1 to 2. The fourth is not
    // moved to the nearest choice: 5 becomes -1. The IF and the negative gap pass unchanged.
    work.SetSettings({10700, 60, 1, 5, -50});
    EXPECT_EQ(work.Settings(), (TWorkSettings{10700, 50, 2, -1, -50}));
}

// A failed change leaves everything as it was.
TEST(WorkingSet, AFailedBandChangeChangesNothing) {
    TWorkingSet work = BuiltInWorkingSet();
    const TBands before = work.Bands();
    const std::uint64_t revision = work.Revision();
    // Indexes 10 and 99 name no band of this plan. Restore is handed the set's own state, so what
    // it refuses lies in the other arguments.
    EXPECT_THROW(work.EditBand(10, "x", 1, 2), TError);
    EXPECT_THROW(work.DeleteBand(10), TError);
    EXPECT_THROW(work.SetTransform(99, trRFplusLO), TError);
    EXPECT_THROW(work.SetSelected(10, false), TError);
    EXPECT_THROW(work.Restore(work.PlanState(), 9, 2, {}), TError);
    EXPECT_EQ(work.Bands(), before);
    EXPECT_EQ(work.Revision(), revision);
}

// One map to load: the IF and gap as the texts a map holds, and the numbers the set must have
// afterwards.
struct LoadCase {
    const char* name;
    const char* ifText;
    const char* gapText;
    const char* message; // "" when the map loads
    std::int32_t ifKHz;
    std::int32_t gap;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LoadCase. A failing case is then printed by name.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class WorkingSetLoad : public ::testing::TestWithParam<LoadCase> {};

// The bands, table and name of a map are taken even when its IF or gap is no number; those keep
// the last numbers, and the load then says what was wrong.
TEST_P(WorkingSetLoad, TakesTheMapAndKeepsTheNumbersItCannotRead) {
    const LoadCase& c = GetParam();
    TWorkingSet work = BuiltInWorkingSet();
    // 9000 and 4 differ from the built-in plan's 8867 and 3, so a number kept from before the load
    // can be told from one the plan brought.
    work.SetIF(9000);
    work.SetGap(4);
    TBandMap map{{c.ifText, 20, 9, gmKHz, c.gapText}, {}, PublishedMixer()};
    AddBand(map.Bands, "A", true, 1800, 2000, trLOminusRF);
    if (*c.message) {
        try {
            work.Load(map, "a.ifm");
            // FAIL returns from the test, so the checks below run only after a load that ended as
            // the case expects.
            FAIL() << "the load did not fail";
        } catch (const TError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    } else {
        work.Load(map, "a.ifm");
    }
    // The same checks follow a good and a failed load: the throw comes with the rest of the map
    // already taken.
    EXPECT_EQ(work.Settings(), (TWorkSettings{c.ifKHz, 20, 9, gmKHz, c.gap}));
    ASSERT_EQ(work.Bands().size(), 1u);
    EXPECT_EQ(work.Bands()[0].Name, "A");
    EXPECT_EQ(work.Mixer(), PublishedMixer());
    EXPECT_EQ(work.MapFileName(), "a.ifm");
}

// Each text is judged by itself: with "10700" and "1.5" the IF becomes 10700 while the gap stays
// 4. When both are bad, both old numbers stay and the message names the IF alone.
INSTANTIATE_TEST_SUITE_P(
    Maps, WorkingSetLoad,
    ::testing::Values(
        LoadCase{"Numbers", "10700", "50", "", 10700, 50},
        LoadCase{"IFNoNumber", "abc", "50", "'abc' is not a valid integer value", 9000, 50},
        LoadCase{"GapNoNumber", "10700", "1.5", "'1.5' is not a valid integer value", 10700, 4},
        LoadCase{"BothNoNumberNamesTheIF", "x", "y", "'x' is not a valid integer value", 9000, 4}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST(WorkingSet, RevisionFollowsThePlanAndItsTableButNotTheQueries) {
    TWorkingSet work = BuiltInWorkingSet();
    const std::uint64_t start = work.Revision();
    // Another view, other report options and another weighting are all questions, not changes to
    // the plan.
    work.Report(TSpurView::svRX, {TReportSort::rsOrder, true});
    work.Score(TWeighting::wtCount, TSpurView::svRX);
    work.Requirements(TSpurView::svTX);
    EXPECT_EQ(work.Revision(), start);
    work.SetIF(8868);
    EXPECT_GT(work.Revision(), start);
    const std::uint64_t afterIF = work.Revision();
    work.SetMixer(PublishedMixer());
    EXPECT_GT(work.Revision(), afterIF);
}

class TableWeighting : public ::testing::TestWithParam<TWeighting> {};

TEST_P(TableWeighting, IsRefusedWithoutATable) {
    TWorkingSet work = BuiltInWorkingSet();
    // Scope needs no table, so it is taken once here and serves both before and after SetMixer.
    const TScoreScope scope = work.Scope(TSpurView::svBoth);
    EXPECT_THROW(work.Score(GetParam(), TSpurView::svBoth), TNeedsMixerTable);
    EXPECT_THROW(work.ScoreSettings(GetParam(), scope), TNeedsMixerTable);
    EXPECT_THROW(work.Sweep(work.DefaultRange(), GetParam(), TSpurView::svBoth), TNeedsMixerTable);
    // EXPECT_THROW does not hand over the exception, so the call is repeated to read which
    // weighting the refusal names.
    try {
        work.Score(GetParam(), TSpurView::svBoth);
    } catch (const TNeedsMixerTable& refused) {
        EXPECT_EQ(refused.Word(), WordOf(WeightingWords, GetParam()));
    }
    work.SetMixer(PublishedMixer());
    EXPECT_EQ(work.ScoreSettings(GetParam(), scope).Weighting(), GetParam());
    EXPECT_EQ(work.Sweep({8000, 9000}, GetParam(), TSpurView::svBoth).Weighting(), GetParam());
}

// The weightings that cannot score without a table. wtCount is not among them: the revision test
// scores with it on a bare plan.
INSTANTIATE_TEST_SUITE_P(LevelAndPoles, TableWeighting,
                         ::testing::Values(TWeighting::wtLevel, TWeighting::wtPoles,
                                           TWeighting::wtShortfall));

struct TDefaultRangeCase {
    const char* Name;
    std::int32_t IFKHz;
    TIFRange Range;
};

class DefaultSweepRange : public ::testing::TestWithParam<TDefaultRangeCase> {};

// One range for every sweep, scan, landscape and zones: a default that starts or ends at 0 would
// be refused as an invalid range, so its ends keep off 0 as the landscape page's do.
TEST_P(DefaultSweepRange, Is500KHzEitherSideOfTheIF) {
    EXPECT_EQ(TWorkingSet::DefaultRange(GetParam().IFKHz), GetParam().Range);
}

// 500 - 500 would start at 0 and becomes 1; -500 + 500 would end at 0 and becomes -1. A range that
// merely passes through 0, as from -400 to 600, is left alone. 2147483500 + 500 does not fit in 32
// bits, so the end is held at 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Ranges, DefaultSweepRange,
    ::testing::Values(TDefaultRangeCase{"AroundTheIF", 10700, {10200, 11200}},
                      TDefaultRangeCase{"FirstEndKeptOffZero", 500, {1, 1000}},
                      TDefaultRangeCase{"LastEndKeptOffZero", -500, {-1000, -1}},
                      TDefaultRangeCase{"ThroughZero", 100, {-400, 600}},
                      TDefaultRangeCase{"HeldIn32Bits", 2147483500, {2147483000, 2147483647}}),
    [](const ::testing::TestParamInfo<TDefaultRangeCase>& info) {
        return std::string(info.param.Name);
    });

TEST(WorkingSet, TargetsAreCheckedKeptWithTheMapAndChangeTheRequirements) {
    TWorkingSet work = BuiltInWorkingSet();
    work.SetMixer(PublishedMixer());
    const auto before = work.Requirements(TSpurView::svBoth);
    EXPECT_EQ(work.Requirements(TSpurView::svBoth), before) << "worked out once per change";
    const std::uint64_t revision = work.Revision();
    EXPECT_THROW(work.SetTargets({70, -60, 301}), TError);
    EXPECT_EQ(work.Targets(), TTargets{});
    work.SetTargets({90, -70, -40});
    // Whoever watches only the revision does not learn of new targets. The requirements depend on
    // them all the same and must be worked out again.
    EXPECT_EQ(work.Revision(), revision) << "the targets do not change the spur list";
    const auto after = work.Requirements(TSpurView::svBoth);
    EXPECT_NE(after, before);
    // A new pointer alone would only show that the work was repeated; the entries show that the
    // targets reached it.
    EXPECT_NE(after->Entries, before->Entries);
    EXPECT_EQ(work.ScoreSettings(TWeighting::wtOrder, work.Scope(TSpurView::svBoth)).Targets,
              (TTargets{90, -70, -40}));

    TWorkingSet loaded;
    loaded.Load(work.Map(), "t.ifm");
    EXPECT_EQ(loaded.Targets(), (TTargets{90, -70, -40}));
    // Two sets never share a result, so the entries are compared here and not the pointers.
    EXPECT_EQ(loaded.Requirements(TSpurView::svBoth)->Entries, after->Entries);
    loaded.UseBuiltInPlan();
    EXPECT_EQ(loaded.Targets(), TTargets{});
}

TEST(WorkingSet, PolesScoreIsTheSumOfTheRequirementsBandFigures) {
    TWorkingSet work = BuiltInWorkingSet();
    work.SetMixer(PublishedMixer());
    // Receive and transmit figures of every band are added up independently of Score, from the
    // requirements of the same view.
    double sum = 0;
    for (const TBandFilterNeeds& b : work.Requirements(TSpurView::svBoth)->Bands)
        sum += static_cast<double>(b.Rx.Counted() + b.Tx.Counted());
    EXPECT_EQ(work.Score(TWeighting::wtPoles, TSpurView::svBoth), sum);
    // Keeps the equality from holding merely because both sides are 0.
    EXPECT_GT(sum, 0);
}

TEST(WorkingSet, ScoresTheIFAsTheSweepDoes) {
    TWorkingSet work = BuiltInWorkingSet();
    // 15 and 7 are the built-in plan's own settings. The view becomes the two flags after them:
    // svBoth sets both, svRX only the first.
    EXPECT_EQ(work.Score(TWeighting::wtCount, TSpurView::svBoth),
              EvaluateIF(WorkedExamplePlan(), 15, WorkedExampleIF, 7, true, true, false));
    EXPECT_EQ(work.Score(TWeighting::wtCount, TSpurView::svRX),
              EvaluateIF(WorkedExamplePlan(), 15, WorkedExampleIF, 7, true, false, false));
    work.SetMixer(PublishedMixer());
    const TScanSettings level =
        work.ScoreSettings(TWeighting::wtLevel, work.Scope(TSpurView::svBoth));
    EXPECT_EQ(work.Score(TWeighting::wtLevel, TSpurView::svBoth),
              ScoreIF(work.Bands(), level, WorkedExampleIF));
    const std::int32_t ifKHz = work.Settings().IFKHz;
    // A sweep whose range is a single IF has to give the very score the set gives for that IF.
    EXPECT_EQ(
        work.Sweep({ifKHz, ifKHz}, TWeighting::wtLevel, TSpurView::svBoth).ScoreAsLimited(ifKHz),
        work.Score(TWeighting::wtLevel, TSpurView::svBoth));
}

TEST(WorkingSet, MapHoldsWhatALoadTook) {
    TWorkingSet work = BuiltInWorkingSet();
    work.SetIF(10700);
    work.SetMixer(PublishedMixer());
    const TBandMap map = work.Map();
    // The map carries the IF and the gap as text and the other settings as numbers. Loading it
    // must read "10700" and "3" back to the numbers they were written from.
    EXPECT_EQ(map.Settings, (TMapSettings{"10700", 15, 7, gmPercent, "3"}));
    EXPECT_EQ(map.Mixer, PublishedMixer());
    TWorkingSet loaded;
    loaded.Load(map, "b.ifm");
    EXPECT_EQ(loaded.Bands(), work.Bands());
    EXPECT_EQ(loaded.PlanState().Settings, work.Settings());
}

} // namespace
} // namespace tarnwick::testing
