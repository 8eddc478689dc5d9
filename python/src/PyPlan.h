#pragma once

#include "workset/TWorkingSet.h"

#include <memory>

namespace tarnwick::python {

// A plan as Python holds it: one working set, shared by the plan object and the band and mixer
// objects that stand for parts of it, so that they stay usable as long as any of them lives, and
// the view its results are asked with.
struct TPyPlan {
    TWorkingSet Work;
    TSpurView View = TSpurView::svBoth;
};

using TPlanHandle = std::shared_ptr<TPyPlan>;

} // namespace tarnwick::python
