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

} // namespace tarnwick::python
