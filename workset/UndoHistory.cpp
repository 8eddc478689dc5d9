#include "workset/UndoHistory.h"

namespace tarnwick {

namespace {

// A step of typing taken into the step before it, when both belong to one run in one box.
bool MergedInto(TUndoStep& earlier, const TUndoStep& next) {
    if (next.TypingBox < 0 || earlier.TypingBox != next.TypingBox ||
        earlier.TypingRun != next.TypingRun || earlier.Change.ChangesBands() ||
        next.Change.ChangesBands())
        return false;
    earlier.Change.SettingsAfter = next.Change.SettingsAfter;
    return true;
}

} // namespace

void TUndoHistory::Push(TUndoStep step) {
    Steps.erase(Steps.begin() + static_cast<std::ptrdiff_t>(Index), Steps.end());
    if (!Steps.empty() && MergedInto(Steps.back(), step)) {
        if (!Steps.back().Change.ChangesAnything())
            Steps.pop_back();
    } else {
        Steps.push_back(std::move(step));
    }
    if (Steps.size() > Limit)
        Steps.pop_front();
    Index = Steps.size();
}

void TUndoHistory::Clear() {
    Steps.clear();
    Index = 0;
}

std::string TUndoHistory::UndoText() const {
    return CanUndo() ? StepToUndo().Text : std::string();
}

std::string TUndoHistory::RedoText() const {
    return CanRedo() ? StepToRedo().Text : std::string();
}

} // namespace tarnwick
