/*
 * Drives TDocument without a window and checks what it records and what it tells its listeners.
 * The fixture loads the built-in plan, clears history and notices, and collects later notices in
 * Heard, so tests count from zero. Change and Type make undo steps, a plain Edit changes the data
 * without one, and the choices of view, range and weighting are told to listeners but are not
 * undone.
 */
#include "engine/Error.h"
#include "workset/TDocument.h"

#include "PublishedTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwick::testing {
namespace {

// A document with the built-in plan and no history, and what it has told its listener.
class Document : public ::testing::Test {
  protected:
    // Listening is set up before this body runs, so the preparation itself is heard; Heard is
    // therefore emptied last.
    Document() {
        Doc.Edit([](TWorkingSet& work) { work.UseBuiltInPlan(); });
        Doc.ClearHistory();
        Heard.clear();
    }

    TDocument Doc;
    std::vector<TDocumentNotice> Heard;
    // Declared last, so it is destroyed first and no notice can reach a Heard that is gone.
    TDocument::TSubscription Listening =
        Doc.Subscribe([this](const TDocumentNotice& notice) { Heard.push_back(notice); });
};

TEST_F(Document, AChangeOfOneBandIsAStepNamedAfterItAndUndoBringsItBack) {
    Doc.Change("Delete", TStepNaming::ActionAndBand, [](TWorkingSet& work) { work.DeleteBand(2); });
    ASSERT_EQ(Heard.size(), 1u);
    EXPECT_EQ(Heard[0].Changes, dcBands | dcHistory);
    EXPECT_EQ(Doc.History().UndoText(), "Delete \"40\"");

    Doc.Undo();
    EXPECT_EQ(Doc.Work().Bands().size(), 10u);
    EXPECT_EQ(Doc.Work().Bands()[2].Name, "40");
    ASSERT_EQ(Heard.size(), 2u);
    EXPECT_TRUE(Heard[1].Touches(dcBands));
    // The index at which the deleted band is back in the plan.
    EXPECT_EQ(Heard[1].BroughtBack, 2u);
    EXPECT_EQ(Doc.History().RedoText(), "Delete \"40\"");

    Doc.Redo();
    EXPECT_EQ(Doc.Work().Bands().size(), 9u);
    EXPECT_FALSE(Doc.History().CanRedo());
}

TEST_F(Document, EditsInsideAnActionMakeOneStepAndOneNotice) {
    Doc.Change("Mixer table", TStepNaming::Action, [&](TWorkingSet&) {
        Doc.Edit([](TWorkingSet& work) { work.SetMixer(PublishedMixer()); });
        Doc.Edit([](TWorkingSet& work) { work.SetIF(9000); });
        // Still silent inside the action: the inner edits are gathered into the one notice sent
        // when the action ends.
        EXPECT_TRUE(Heard.empty());
    });
    ASSERT_EQ(Heard.size(), 1u);
    EXPECT_TRUE(Heard[0].Touches(dcTable));
    EXPECT_TRUE(Heard[0].Touches(dcSettings));
    EXPECT_EQ(Doc.History().Count(), 1u);
    Doc.Undo();
    EXPECT_FALSE(Doc.Work().Mixer().has_value());
    EXPECT_EQ(Doc.Work().Settings().IFKHz, 8867);
}

TEST_F(Document, OneRunOfTypingInOneBoxIsOneStepAndTypingBackLeavesNone) {
    const auto typeIF = [&](int run, std::int32_t ifKHz) {
        // The second argument numbers the run: calls with the same number merge into one step.
        Doc.Type(0, run, "IF", [&](TWorkingSet& work) { work.SetIF(ifKHz); });
    };
    typeIF(1, 9);
    typeIF(1, 90);
    typeIF(1, 900);
    EXPECT_EQ(Doc.History().Count(), 1u);
    typeIF(2, 8867); // a new run: a step of its own
    EXPECT_EQ(Doc.History().Count(), 2u);
    Doc.Undo();
    EXPECT_EQ(Doc.Work().Settings().IFKHz, 900);
    Doc.Undo();
    EXPECT_EQ(Doc.Work().Settings().IFKHz, 8867);

    Doc.ClearHistory();
    typeIF(3, 88);
    // The run ends on 8867, where it began, so its step goes.
    typeIF(3, 8867);
    EXPECT_EQ(Doc.History().Count(), 0u);
}

TEST_F(Document, AnActionThatFailsAfterChangingSomethingIsRecorded) {
    // The IF is no number, so Load throws, but not before it has changed the plan. The step must
    // be kept although the exception reaches the caller, or that change could not be undone.
    TBandMap map{{"abc", 20, 9, gmKHz, "3"}, {}, std::nullopt};
    AddBand(map.Bands, "A", true, 1800, 2000, trLOminusRF);
    EXPECT_THROW(Doc.Change("Load", TStepNaming::Action,
                            [&](TWorkingSet& work) { work.Load(map, "a.ifm"); }),
                 TError);
    ASSERT_EQ(Heard.size(), 1u);
    EXPECT_TRUE(Heard[0].Touches(dcBands | dcFile | dcHistory));
    Doc.Undo();
    EXPECT_EQ(Doc.Work().Bands().size(), 10u);
    EXPECT_EQ(Doc.Work().MapFileName(), "");
}

TEST_F(Document, AnEditThatChangesNothingTellsNobody) {
    // The first band is ticked in the built-in plan already.
    Doc.Change("Tick", TStepNaming::ActionAndBand,
               [](TWorkingSet& work) { work.SetSelected(0, true); });
    Doc.SetView(Doc.View());
    EXPECT_TRUE(Heard.empty());
    EXPECT_EQ(Doc.History().Count(), 0u);
}

TEST_F(Document, ChoicesAreSharedAndToldButNoStep) {
    Doc.SetView(TSpurView::svRX);
    Doc.SetLandscapeRange(std::pair{8000, 9000});
    ASSERT_EQ(Heard.size(), 2u);
    EXPECT_EQ(Heard[0].Changes, dcChoices);
    EXPECT_EQ(Heard[1].Changes, dcChoices);
    EXPECT_EQ(Doc.View(), TSpurView::svRX);
    EXPECT_EQ(Doc.LandscapeRange(), (std::pair{8000, 9000}));
    EXPECT_EQ(Doc.History().Count(), 0u);
}

class DocumentTableWeighting : public Document, public ::testing::WithParamInterface<TWeighting> {};

TEST_P(DocumentTableWeighting, IsRefusedWithoutATable) {
    EXPECT_THROW(Doc.SetWeighting(GetParam()), TNeedsMixerTable);
    EXPECT_EQ(Doc.Weighting(), TWeighting::wtOrder);
    EXPECT_TRUE(Heard.empty());
    Doc.Edit([](TWorkingSet& work) { work.SetMixer(PublishedMixer()); });
    Doc.SetWeighting(GetParam());
    EXPECT_EQ(Doc.Weighting(), GetParam());
}

TEST_P(DocumentTableWeighting, TakingTheTableAwayChoosesOrderAndSaysSo) {
    Doc.Edit([](TWorkingSet& work) { work.SetMixer(PublishedMixer()); });
    Doc.SetWeighting(GetParam());
    Heard.clear();
    Doc.Change("Mixer table", TStepNaming::Action, [&](TWorkingSet& work) {
        work.SetMixer(std::nullopt);
        // Checked inside the action, before the notice goes out: the fallback happens with the
        // removal, not when the action ends.
        EXPECT_EQ(Doc.Weighting(), TWeighting::wtOrder) << "never in use without its table";
    });
    EXPECT_EQ(Doc.Weighting(), TWeighting::wtOrder);
    ASSERT_EQ(Heard.size(), 1u);
    EXPECT_TRUE(Heard[0].Touches(dcTable | dcChoices));
    Doc.Undo();
    EXPECT_EQ(Doc.Weighting(), TWeighting::wtOrder) << "the choice is not part of a step";
}

INSTANTIATE_TEST_SUITE_P(LevelAndPoles, DocumentTableWeighting,
                         ::testing::Values(TWeighting::wtLevel, TWeighting::wtPoles,
                                           TWeighting::wtShortfall));

TEST_F(Document, ANewStepDropsTheStepsAheadAndTheHistoryKeepsTheLatest) {
    // The band starts ticked and the first round, i = 0, unticks it, so every round changes
    // something and makes a step. Five more than the limit push out the five oldest.
    for (std::size_t i = 0; i < TUndoHistory::Limit + 5; ++i)
        Doc.Change("Tick", TStepNaming::ActionAndBand,
                   [&](TWorkingSet& work) { work.SetSelected(0, i % 2 != 0); });
    EXPECT_EQ(Doc.History().Count(), TUndoHistory::Limit);
    Doc.Undo();
    Doc.Change("Scheme", TStepNaming::ActionAndBand,
               [](TWorkingSet& work) { work.SetTransform(1, trRFminusLO); });
    EXPECT_FALSE(Doc.History().CanRedo());
    EXPECT_EQ(Doc.History().UndoText(), "Scheme \"80\"");
}

TEST_F(Document, ASubscriptionEndsWithItsObject) {
    {
        // Declared before the subscription, so it outlives it; a subscription still alive after
        // the block would write into a vector that is gone.
        std::vector<TDocumentNotice> other;
        const TDocument::TSubscription subscription =
            Doc.Subscribe([&](const TDocumentNotice& notice) { other.push_back(notice); });
        Doc.SetShowAll(true);
        EXPECT_EQ(other.size(), 1u);
    }
    Doc.SetShowAll(false);
    // One notice for each SetShowAll call; the fixture's own listener is untouched by the end of
    // the other.
    EXPECT_EQ(Heard.size(), 2u);
}

} // namespace
} // namespace tarnwick::testing
