#pragma once

#include "PlanChange.h"

#include <QUndoCommand>

#include <functional>

namespace tarnwick {

// One user action on the band plan or the settings as an undo step. It is recorded after the
// action has run, so pushing it changes nothing; undo and redo put the recorded state back
// through the window's Apply. Steps of one run of typing in one box merge into one. An Apply
// that fails must change nothing; its message goes to OnFailure, since the stack that called
// undo or redo has no way to hear of it.
class TPlanCommand : public QUndoCommand {
  public:
    // Puts settings in place and replaces bands [first, first + count) with the given ones.
    using TApply = std::function<void(const TPlanState& settings, std::size_t first,
                                      std::size_t count, const TBands& bands)>;

    std::function<void(const QString& message)> OnFailure;

    // typingBox: the box typed into (0 or more) with the number of its run of typing, or -1
    // for any other action.
    TPlanCommand(const QString& text, TPlanChange change, TApply apply, int typingBox = -1,
                 int typingRun = 0);

    void undo() override;
    void redo() override;
    int id() const override { return TypingBox; }
    bool mergeWith(const QUndoCommand* other) override;

  private:
    void Put(const TPlanState& settings, std::size_t count, const TBands& bands);

    TPlanChange Change;
    TApply Apply;
    int TypingBox;
    int TypingRun;
    bool Recorded = true; // the action itself did the first redo
};

} // namespace tarnwick
