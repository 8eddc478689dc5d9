#pragma once

#include "engine/BandPlan.h"
#include "scan/Ranking.h"
#include "scan/ScanSettings.h"

#include <cstdint>
#include <functional>

namespace tarnwick {

// The caller's part in a sweep, all called on the sweep's thread; any may be left empty.
struct TScanHooks {
    std::function<void(std::int32_t ifKHz)> Progress;    // the IF about to be scored
    std::function<void(const TRanking&)> RankingChanged; // the table must be shown again
    std::function<bool()> Yield; // lets pending work run; true when a stop was requested
};

// Scores every IF from StartIF to StopIF (kHz, 1 kHz steps) with the bands that take part there
// (TIFScorer::ScoreAt) and ranks it, IFs at which the plan works (PlanWorksAt) first. The plan is
// read afresh at every step, so a change made to it inside a hook applies from the next IF on. A stop request ends the sweep after the IF in progress. RankingChanged runs once
// more at the end, also after a stop, but not when an exception leaves the sweep. Fails with
// "Invalid IF range" before scoring anything (CheckIFRange). Clearing a pending stop request
// before the sweep is the caller's business.
TRanking ScanIFRange(const TBands& bands, const TScanSettings& settings, const TScanHooks& hooks);

} // namespace tarnwick
