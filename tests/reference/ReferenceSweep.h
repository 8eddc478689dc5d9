#pragma once

#include "ReferenceRanking.h"

#include "engine/BandPlan.h"

#include <cstdint>
#include <vector>

namespace tarnwick::reference {

struct SweepSettings {
    std::int32_t StartIF = 0; // kHz
    std::int32_t StopIF = 0;  // kHz
    std::int32_t MaxOrderRX = 15;
    std::int32_t MaxOrderTX = 7;
    bool CheckRX = true;
    bool CheckTX = true;
    bool WeightByOrder = true;
};

// What a sweep did: the IFs it announced, the tables it showed (the last one at the end) and
// whether the range was rejected.
struct SweepRecord {
    bool Rejected = false;
    std::vector<std::int32_t> Announced;
    std::vector<ReferenceRanking> Shown;
};

// Scores StartIF..StopIF kHz one by one, each with the bands limited for it (their guard ranges
// kept), and ranks them; a stop is requested right after the IF stopAfterIF has been ranked (when
// the sweep reaches it).
SweepRecord Sweep(const TBands& bands, const SweepSettings& settings,
                  std::int64_t stopAfterIF = INT64_MAX);

} // namespace tarnwick::reference
