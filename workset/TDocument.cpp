/*
 * Routes changes of a working set and of the display choices through Run, so that listeners hear
 * of them in one notice. Runs nest: only the outermost compares the state before and after, adds
 * the differences to Pending and notifies, even when the body throws. Change and Type also push
 * undo steps, the first with the run of bands that differs, the second with the plan state alone.
 * Undo and Redo put a step back through PutStep.
 */
#include "workset/TDocument.h"

#include <vector>

namespace tarnwick {

namespace {

// Filters are not compared, so equal plans give true as well; ChangesOf asks only once the runs
// are known to differ.
bool OnlyFiltersDiffer(const TBands& before, const TBands& after) {
    if (before.size() != after.size())
        return false;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const TBand& a = before[i];
        const TBand& b = after[i];
        if (a.Selected != b.Selected || a.Name != b.Name || a.FMin != b.FMin || a.FMax != b.FMax ||
            a.Transform != b.Transform)
            return false;
    }
    return true;
}

bool AnyFilter(const TBands& bands) {
    for (const TBand& band : bands) {
        if (band.Filter)
            return true;
    }
    return false;
}

unsigned StateChanges(const TPlanState& before, const TPlanState& after) {
    unsigned changes = 0;
    if (before.Settings != after.Settings)
        changes |= dcSettings;
    if (before.Mixer != after.Mixer)
        changes |= dcTable;
    if (before.Targets != after.Targets)
        changes |= dcTargets;
    if (before.MapFileName != after.MapFileName)
        changes |= dcFile;
    if (before.SecondStage != after.SecondStage)
        changes |= dcSecondStage;
    return changes;
}

unsigned ChangesOf(const TPlanChange& change) {
    unsigned changes = StateChanges(change.SettingsBefore, change.SettingsAfter);
    if (!change.ChangesBands())
        return changes;
    // A filter in either run is enough, changed or not: renaming a band that has one raises
    // dcFilters and dcBands, while giving a bare band a filter raises only dcFilters here.
    if (AnyFilter(change.Before) || AnyFilter(change.After))
        changes |= dcFilters;
    if (!OnlyFiltersDiffer(change.Before, change.After))
        changes |= dcBands;
    return changes;
}

// "Delete" becomes Delete "40" when the step concerns just that band.
std::string NamedStep(const std::string& text, const TPlanChange& change) {
    // A deletion leaves After empty, so the name comes from Before; a band renamed from 40 to 41
    // is named 41. Two bands that became one keep the plain text.
    const TBands& named = change.After.empty() ? change.Before : change.After;
    if (named.size() != 1 || change.Before.size() > 1)
        return text;
    return text + " \"" + named.front().Name + '"';
}

} // namespace

// After the swap the other object holds the old subscription and ends it when destroyed.
TDocument::TSubscription& TDocument::TSubscription::operator=(TSubscription&& other) noexcept {
    std::swap(Document, other.Document);
    std::swap(Id, other.Id);
    return *this;
}

// The document must outlive its subscriptions, since this reaches into its listeners.
TDocument::TSubscription::~TSubscription() {
    if (Document)
        Document->Listeners.erase(Id);
}

TDocument::TSubscription TDocument::Subscribe(TListener listener) {
    // Ids only count up, so a new listener cannot take the id of an ended one that Notify still
    // has in its list.
    const std::uint64_t id = NextListener++;
    Listeners.emplace(id, std::move(listener));
    return {this, id};
}

void TDocument::Run(const std::function<void()>& body) {
    if (Depth > 0) {
        body();
        return;
    }
    const TPlanState stateBefore = Set.PlanState();
    const std::uint64_t revisionBefore = Set.Revision();
    const TChoices choicesBefore = Choices;
    const auto finish = [&] {
        // Depth is back at 0 before Notify, so a listener that edits the document starts an
        // outermost run with a notice of its own.
        --Depth;
        Pending.Changes |= StateChanges(stateBefore, Set.PlanState());
        // This also catches band changes made through Edit, which records no step.
        if (Set.Revision() != revisionBefore)
            Pending.Changes |= dcBands;
        // Storing the fallback makes it last: once the table is gone, a later table does not bring
        // the old weighting back.
        Choices.Weighting = Weighting();
        if (Choices != choicesBefore)
            Pending.Changes |= dcChoices;
        Notify();
    };
    ++Depth;
    try {
        body();
    } catch (...) {
        // The body may have changed something before it threw, and listeners must hear of that
        // too.
        finish();
        throw;
    }
    finish();
}

void TDocument::Notify() {
    if (Pending.Changes == 0)
        return;
    // Emptied before the first listener runs, so that changes made by listeners gather in a fresh
    // notice.
    const TDocumentNotice notice = std::exchange(Pending, {});
    // A listener may end its subscription or another's while it hears of the change.
    std::vector<std::uint64_t> ids;
    for (const auto& entry : Listeners)
        ids.push_back(entry.first);
    for (const std::uint64_t id : ids) {
        // Looked up again each time: a listener ended meanwhile is skipped, and one added
        // meanwhile waits for the next notice.
        const auto listener = Listeners.find(id);
        if (listener != Listeners.end())
            listener->second(notice);
    }
}

void TDocument::Edit(const TEditing& editing) {
    Run([&] { editing(Set); });
}

void TDocument::Change(const std::string& text, TStepNaming naming, const TEditing& editing) {
    // Within an outer run no step is pushed and the text goes unused; an outer Change records this
    // edit as part of its own step.
    if (Depth > 0) {
        editing(Set);
        return;
    }
    const TBands before = Set.Bands();
    const TPlanState stateBefore = Set.PlanState();
    const auto record = [&] {
        TPlanChange change = MakePlanChange(before, Set.Bands(), stateBefore, Set.PlanState());
        if (!change.ChangesAnything())
            return;
        Pending.Changes |= ChangesOf(change) | dcHistory;
        std::string name = naming == TStepNaming::ActionAndBand ? NamedStep(text, change) : text;
        Steps.Push({std::move(name), std::move(change)});
    };
    Run([&] {
        try {
            editing(Set);
        } catch (...) {
            // Whatever a failed edit did change becomes a step, so it can be undone and the
            // history still matches the plan.
            record();
            throw;
        }
        // Recorded inside Run, so that the flags are in Pending before the notice goes out.
        record();
    });
}

void TDocument::Type(int box, int run, const std::string& text, const TEditing& editing) {
    Run([&] {
        const TPlanState before = Set.PlanState();
        editing(Set);
        // Run has already raised Depth to 1 here, so a higher value means an outer run.
        if (Set.PlanState() == before || Depth > 1)
            return;
        // The step holds an empty run of bands, so the editing must leave the bands alone: a
        // change to them would not be undone.
        Steps.Push({text, TPlanChange{before, Set.PlanState(), 0, {}, {}}, box, run});
        Pending.Changes |= dcHistory;
    });
}

void TDocument::PutStep(const TPlanChange& change, bool back) {
    const TPlanState& state = back ? change.SettingsBefore : change.SettingsAfter;
    const TBands& bands = back ? change.Before : change.After;
    // Counts the bands now in the plan, the opposite side of the change: undoing the deletion of
    // one band replaces 0 bands with 1.
    const std::size_t count = back ? change.After.size() : change.Before.size();
    Run([&] {
        try {
            Set.Restore(state, change.First, count, bands);
        } catch (...) {
            // Steps locate their bands by index, so after a failed restore they may no longer fit
            // the plan.
            Steps.Clear();
            Pending.Changes |= dcHistory;
            throw;
        }
        // The history moves only after the restore has succeeded.
        if (back)
            Steps.SteppedBack();
        else
            Steps.SteppedForward();
        Pending.Changes |= ChangesOf(change) | dcHistory;
        // Undoing an added band leaves no band to point at, so BroughtBack stays unset.
        if (!bands.empty())
            Pending.BroughtBack = change.First;
    });
}

void TDocument::Undo() {
    if (Steps.CanUndo())
        PutStep(Steps.StepToUndo().Change, true);
}

void TDocument::Redo() {
    if (Steps.CanRedo())
        PutStep(Steps.StepToRedo().Change, false);
}

void TDocument::ClearHistory() {
    Run([&] {
        Steps.Clear();
        Pending.Changes |= dcHistory;
    });
}

TWeighting TDocument::Weighting() const {
    // A weighting is never in use without the table it needs.
    if (NeedsMixerTable(Choices.Weighting) && !Set.Mixer())
        return TWeighting::wtOrder;
    return Choices.Weighting;
}

void TDocument::SetView(TSpurView view) {
    // Run compares the choices, so setting the view already in use raises no flag.
    Run([&] { Choices.View = view; });
}

void TDocument::SetSort(TReportSort sort) {
    Run([&] { Choices.Sort = sort; });
}

void TDocument::SetShowAll(bool showAll) {
    Run([&] { Choices.ShowAll = showAll; });
}

void TDocument::SetWeighting(TWeighting weighting) {
    // Checked before Run, so a refused weighting changes nothing and notifies nobody.
    CheckTableFor(weighting, Set.Mixer().has_value());
    Run([&] { Choices.Weighting = weighting; });
}

void TDocument::SetLandscapeRange(std::optional<std::pair<std::int32_t, std::int32_t>> range) {
    Run([&] {
        // Run does not compare Range, so the change is detected and flagged here.
        if (range == Range)
            return;
        Range = range;
        Pending.Changes |= dcChoices;
    });
}

} // namespace tarnwick
