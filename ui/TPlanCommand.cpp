/*
 * Takes one plan change back or applies it again through the Apply callback. Undo replaces as many
 * bands as After holds with Before; redo does the reverse.
 */
#include "TPlanCommand.h"

namespace tarnwick {

TPlanCommand::TPlanCommand(const QString& text, TPlanChange change, TApply apply, int typingBox,
                           int typingRun)
    : QUndoCommand(text), Change(std::move(change)), Apply(std::move(apply)), TypingBox(typingBox),
      TypingRun(typingRun) {}

void TPlanCommand::undo() {
    Apply(Change.SettingsBefore, Change.First, Change.After.size(), Change.Before);
}

void TPlanCommand::redo() {
    // QUndoStack::push calls redo at once, so a set flag keeps an already applied change from
    // being applied twice.
    if (Recorded) {
        Recorded = false;
        return;
    }
    Apply(Change.SettingsAfter, Change.First, Change.Before.size(), Change.After);
}

bool TPlanCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const TPlanCommand*>(other);
    if (next->TypingRun != TypingRun || Change.ChangesBands() || next->Change.ChangesBands())
        return false;
    // SettingsBefore stays, so one undo takes back the whole typing run.
    Change.SettingsAfter = next->Change.SettingsAfter;
    // Typing that ends where it began leaves nothing to undo.
    setObsolete(!Change.ChangesAnything());
    return true;
}

} // namespace tarnwick
