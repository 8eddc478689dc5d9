#pragma once

#include "engine/BandPlan.h"
#include "scan/Ranking.h"
#include "scan/ScanSettings.h"

#include <atomic>
#include <cstdint>
#include <functional>

namespace tarnwick {

// IFs scored so far and in all, reported on the calling thread.
using TScanProgress = std::function<void(std::int64_t done, std::int64_t total)>;

// The sweep of ScanIFRange without its hooks, with the scores computed on `jobs` threads (the
// calling one included) and ranked in IF order, so the ranking is the very one a one-thread
// sweep gives. The plan must not change while it runs. Scores are held for one block of IFs at a
// time, so memory does not grow with the range. progress comes after every hand-out of IFs to
// the calling thread; once cancel (may be null) is set no more IFs are handed out and the ranking
// of the blocks finished is returned. Fails with "Invalid IF range" (CheckIFRange); an exception
// on any thread ends the sweep and is raised on the calling thread.
TRanking ScanIFRangeParallel(const TBands& bands, const TScanSettings& settings, std::int32_t jobs,
                             const TScanProgress& progress = {},
                             const std::atomic<bool>* cancel = nullptr);

} // namespace tarnwick
