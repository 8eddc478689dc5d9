#pragma once

#include "PyPlan.h"

#include <cstddef>

namespace tarnwick::python {

// The band list of a plan, as a live sequence.
struct TPyBandList {
    TPlanHandle Plan;
};

// The band at one position of a plan: reading or setting a field reads or changes the plan.
struct TPyBand {
    TPlanHandle Plan;
    std::size_t Index = 0;
};

// The mixer spur table of a plan and its drive: reading or setting a field reads or changes
// the plan.
struct TPyMixer {
    TPlanHandle Plan;
};

// The second stage of a plan: reading or setting a field reads or changes the plan. One made on
// its own (Stage2(...)) holds a plan of its own that only carries the stage, to be copied into a
// plan by `plan.stage2 = stage`.
struct TPyStage2 {
    TPlanHandle Plan;
};

// The second mixer of a plan's second stage: its own table and levels, each following the first
// mixer's where it is not set.
struct TPySecondMixer {
    TPlanHandle Plan;
};

} // namespace tarnwick::python
