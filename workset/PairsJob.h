#pragma once

#include "engine/BandPlan.h"
#include "engine/Error.h"
#include "engine/SecondStage.h"
#include "scan/Landscape.h"
#include "scan/PairSweep.h"
#include "scan/ScanSettings.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace tarnwick {

// A second-stage result asked of a plan that converts once.
class TNeedsSecondStage : public TError {
  public:
    TNeedsSecondStage() : TError("The plan has no second stage") {}
};

// One sweep of (IF1, IF2) pairs of a plan with a second stage: the bands, what they are scored
// with and the pairs, held by value so that it can run on another thread while the plan changes.
// Made by TWorkingSet::Pairs.
class TPairsJob {
  public:
    TPairsJob(TBands bands, TScanSettings settings, TSecondStage stage, TPairGrid grid)
        : PlanBands(std::move(bands)), Scored(std::move(settings)), Stage(std::move(stage)),
          Pairs(std::move(grid)) {}

    const TBands& Bands() const { return PlanBands; }
    const TScanSettings& Settings() const { return Scored; }
    const TSecondStage& SecondStage() const { return Stage; }
    const TPairGrid& Grid() const { return Pairs; }

    // Fails as CheckPairGrid does.
    void CheckGrid() const { CheckPairGrid(Pairs); }
    // Every pair's score (ComputePairs) on run.Jobs threads, with progress in pairs; nothing once
    // cancelled.
    std::optional<TPairs> Run(const TLandscapeRun& run = {}) const {
        return ComputePairs(PlanBands, Scored, Stage, Pairs, run);
    }
    // The score of one pair, worked out on its own (ScorePair).
    TPairScore Score(std::int32_t if1KHz, std::int32_t if2KHz) const {
        return ScorePair(PlanBands, Scored, Stage, if1KHz, if2KHz);
    }

  private:
    TBands PlanBands;
    TScanSettings Scored;
    TSecondStage Stage;
    TPairGrid Pairs;
};

} // namespace tarnwick
