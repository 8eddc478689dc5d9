/*
 * Checks what a second mixing stage adds to a TWorkingSet: the roofing filter, the chain, the pair
 * scores and the second LO's part in the birdies. The fixture starts without a stage, so tests
 * give one with SetSecondStage before asking for results that need it. Changing the IF later can
 * make an accepted stage unusable, which shows in the queries and not in the setter. The last test
 * makes the change through a TDocument, to follow its notices and undo.
 */
#include "engine/Error.h"
#include "workset/TDocument.h"
#include "workset/TWorkingSet.h"

#include "PublishedTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarnwick::testing {
namespace {

// With "IF = RF - LO" the second LO is IF1 - 455: 44545 kHz at the fixture's 45000, and 0 at an
// IF1 of 455.
TSecondStage DownTo455() {
    TSecondStage stage;
    stage.IF2 = 455;
    stage.Transform = trRFminusLO;
    return stage;
}

// The built-in plan tuned to IF1 45 MHz.
class SecondStageWork : public ::testing::Test {
  protected:
    SecondStageWork() {
        Work.UseBuiltInPlan();
        Work.SetIF(45000);
    }

    TWorkingSet Work;
};

TEST_F(SecondStageWork, WithoutAStageTheChainIsNotThere) {
    EXPECT_FALSE(Work.SecondStage());
    EXPECT_THROW(Work.Roofing(), TNeedsSecondStage);
    EXPECT_THROW(Work.Chain(), TNeedsSecondStage);
    EXPECT_THROW(Work.Pairs({44900, 45100, {455}}, TWeighting::wtOrder, TSpurView::svBoth),
                 TNeedsSecondStage);
    // Birdies answers without a stage, unlike the queries above.
    for (const TBirdie& b : Work.Birdies())
        EXPECT_EQ(b.HarmLO2, 0) << "the first LO's harmonics on IF1";
}

TEST_F(SecondStageWork, TheStageIsPartOfThePlanAndItsMap) {
    const std::uint64_t revision = Work.Revision();
    Work.SetSecondStage(DownTo455());
    EXPECT_GT(Work.Revision(), revision);
    EXPECT_EQ(Work.SecondStage(), DownTo455());
    EXPECT_EQ(Work.PlanState().SecondStage, DownTo455());
    EXPECT_EQ(Work.Map().SecondStage, DownTo455());
    EXPECT_FALSE(Work.Roofing().empty());
    EXPECT_FALSE(Work.Chain().empty());

    TBandMap map = Work.Map();
    // A fresh set has no stage, so the one found after Load can only come from the map.
    TWorkingSet loaded;
    loaded.Load(map, "up.ifm");
    EXPECT_EQ(loaded.SecondStage(), DownTo455());
    Work.UseBuiltInPlan();
    EXPECT_FALSE(Work.SecondStage());
}

TEST_F(SecondStageWork, TheRoofingFaultFollowsTheIF) {
    EXPECT_EQ(Work.RoofingFault(), std::nullopt) << "no stage, no roofing filter";
    TSecondStage stage = DownTo455();
    stage.Bandwidth = 90000;
    // The stage is accepted although it does not fit the IF: the limit is strict and 90000 is not
    // below 2 * 45000. One kHz more on IF1 lifts the limit to 90002 and clears the fault with the
    // stage untouched.
    Work.SetSecondStage(stage);
    EXPECT_EQ(Work.RoofingFault(),
              "The roofing bandwidth 90000 kHz is not below 2 IF1 (90000 kHz)");
    EXPECT_THROW(Work.Roofing(), TError);
    Work.SetIF(45001);
    EXPECT_EQ(Work.RoofingFault(), std::nullopt);
    EXPECT_NO_THROW(Work.Roofing());
}

TEST_F(SecondStageWork, ABadValueIsRefusedAndChangesNothing) {
    Work.SetSecondStage(DownTo455());
    TSecondStage bad = DownTo455();
    bad.Transform = 0;
    EXPECT_THAT([&] { Work.SetSecondStage(bad); },
                ::testing::ThrowsMessage<TError>("Transform: '0' is not in 1..3"));
    EXPECT_EQ(Work.SecondStage(), DownTo455());
}

TEST_F(SecondStageWork, TheChainFollowsTheIF) {
    Work.SetSecondStage(DownTo455());
    // 455 - 455 leaves no second LO. SetIF takes the value all the same; the queries refuse.
    Work.SetIF(455); // LO2 = 0
    EXPECT_THAT([&] { Work.Roofing(); },
                ::testing::ThrowsMessage<TError>(NoSecondLOText(DownTo455(), 455)));
    EXPECT_THROW(Work.Birdies(), TError);
}

TEST_F(SecondStageWork, PairsAreWeightedByOrderCountOrPoles) {
    Work.SetSecondStage(DownTo455());
    EXPECT_THROW(Work.Pairs({44900, 45100, {455}}, TWeighting::wtPoles, TSpurView::svBoth),
                 TNeedsMixerTable);
    Work.SetMixer(PublishedMixer());
    // The table is set by now, so it is the weighting itself that is refused.
    EXPECT_THROW(Work.Pairs({44900, 45100, {455}}, TWeighting::wtLevel, TSpurView::svBoth), TError);
    const TPairsJob job =
        Work.Pairs({44999, 45001, {455, 456}}, TWeighting::wtPoles, TSpurView::svBoth);
    const std::optional<TPairs> pairs = job.Run();
    ASSERT_TRUE(pairs);
    // Three IF1 values times two IF2 values. IF2 runs fastest, so index 2 is the first pair of the
    // second IF1: 45000 with 455.
    EXPECT_EQ(pairs->Count(), 6);
    EXPECT_EQ(pairs->Quality[2], job.Score(45000, 455).Quality);
}

TEST(SecondStageUndo, AStageGivenOrTakenIsOneStepUndoPutsBack) {
    TDocument doc;
    doc.Edit([](TWorkingSet& work) { work.UseBuiltInPlan(); });
    // Setting up the plan must not count as a step, and the subscription follows it so that only
    // the stage's notice is heard.
    doc.ClearHistory();
    std::vector<TDocumentNotice> heard;
    const TDocument::TSubscription listening =
        doc.Subscribe([&](const TDocumentNotice& notice) { heard.push_back(notice); });
    doc.Change("Second IF", TStepNaming::Action,
               [](TWorkingSet& work) { work.SetSecondStage(DownTo455()); });
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].Touches(dcSecondStage));
    EXPECT_EQ(doc.History().UndoText(), "Second IF");
    doc.Undo();
    EXPECT_FALSE(doc.Work().SecondStage());
    EXPECT_TRUE(heard.back().Touches(dcSecondStage));
    doc.Redo();
    EXPECT_EQ(doc.Work().SecondStage(), DownTo455());
}

} // namespace
} // namespace tarnwick::testing
