#pragma once

#include "workset/PlanChange.h"

#include <cstddef>
#include <deque>
#include <string>

namespace tarnwick {

// One user action on a document as it can be taken back: what it changed, what it is called,
// and for typing the box and the run of typing it belongs to.
struct TUndoStep {
    std::string Text;
    TPlanChange Change;
    int TypingBox = -1; // 0 or more: typed into that box; -1: any other action
    int TypingRun = 0;
};

// The steps behind and ahead of the document's present state, at most Limit of them. Steps of
// one run of typing in one box merge into one, and typing that ends where it began leaves no
// step; a new step drops those ahead.
class TUndoHistory {
  public:
    // Enough to step back through a long session; each step keeps only what it changed, but a
    // load keeps both plans.
    static constexpr std::size_t Limit = 200;

    void Push(TUndoStep step);
    void Clear();

    bool CanUndo() const { return Index > 0; }
    bool CanRedo() const { return Index < Steps.size(); }
    // What undo or redo would take back or do again; empty when there is none.
    std::string UndoText() const;
    std::string RedoText() const;
    std::size_t Count() const { return Steps.size(); }

    // The step undo takes back, and moving behind it (after it has been put back).
    const TUndoStep& StepToUndo() const { return Steps[Index - 1]; }
    void SteppedBack() { --Index; }
    // The step redo does again, and moving past it (after it has been done).
    const TUndoStep& StepToRedo() const { return Steps[Index]; }
    void SteppedForward() { ++Index; }

  private:
    std::deque<TUndoStep> Steps;
    std::size_t Index = 0; // steps [0, Index) lie behind the present state
};

} // namespace tarnwick
