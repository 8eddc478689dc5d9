/*
 * Puts one side of a recorded plan change back through Apply: undo passes the state before, redo
 * the state after, and a failure goes to OnFailure when one is set.
 */
#include "TPlanCommand.h"

#include "ErrorGuard.h"

namespace tarnwick {

TPlanCommand::TPlanCommand(const QString& text, TPlanChange change, TApply apply, int typingBox,
                           int typingRun)
    : QUndoCommand(text), Change(std::move(change)), Apply(std::move(apply)), TypingBox(typingBox),
      TypingRun(typingRun) {}

void TPlanCommand::Put(const TPlanState& settings, std::size_t count, const TBands& bands) {
    try {
        Apply(settings, Change.First, count, bands);
    } catch (...) {
        if (!OnFailure)
            throw;
        OnFailure(CurrentErrorMessage());
    }
}

void TPlanCommand::undo() {
    // The count is that of the bands in place now: for an added band, undo replaces 1 band with
    // none and redo replaces 0 with 1.
    Put(Change.SettingsBefore, Change.After.size(), Change.Before);
}

void TPlanCommand::redo() {
    if (Recorded) {
        Recorded = false;
        return;
    }
    Put(Change.SettingsAfter, Change.Before.size(), Change.After);
}

bool TPlanCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const TPlanCommand*>(other);
    if (next->TypingRun != TypingRun || Change.ChangesBands() || next->Change.ChangesBands())
        return false;
    // SettingsBefore stays as it is, so one undo goes back to before the first merged step.
    Change.SettingsAfter = next->Change.SettingsAfter;
    // Typing that ends where it began leaves nothing to undo.
    setObsolete(!Change.ChangesAnything());
    return true;
}

} // namespace tarnwick
