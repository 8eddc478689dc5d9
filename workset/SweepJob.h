#pragma once

#include "engine/BandPlan.h"
#include "engine/Error.h"
#include "engine/QualityScore.h"
#include "engine/ScoreTally.h"
#include "scan/Landscape.h"
#include "scan/ParallelScan.h"
#include "scan/Ranking.h"
#include "scan/ScanIFRange.h"
#include "scan/ScanSettings.h"
#include "scan/SpurFreeZones.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarnwick {

// An IF range of a sweep, kHz, both ends included.
struct TIFRange {
    std::int32_t FirstIF = 0;
    std::int32_t LastIF = 0;

    bool operator==(const TIFRange&) const = default;
};

// Fails with TError "Invalid IF range" when an end is 0 or the last IF is below the first, as
// every sweep does (CheckIFRange).
void CheckRange(const TIFRange& range);

// What a score counts beside its weighting: the highest orders and the view.
struct TScoreScope {
    std::int32_t MaxOrderRX = 15;
    std::int32_t MaxOrderTX = 7;
    TSpurView View = TSpurView::svBoth;

    bool operator==(const TScoreScope&) const = default;
};

// One sweep of a plan over a range of IFs: the bands and what they are scored with, held by value
// so that it can run on another thread while the plan changes. Made by TWorkingSet::Sweep.
class TSweepJob {
  public:
    TSweepJob(TBands bands, TScanSettings settings)
        : PlanBands(std::move(bands)), Scored(std::move(settings)) {}

    const TBands& Bands() const { return PlanBands; }
    const TScanSettings& Settings() const { return Scored; }
    TWeighting Weighting() const { return Scored.Weighting(); }
    TIFRange Range() const { return {Scored.StartIF, Scored.StopIF}; }

    // Fails with "Invalid IF range" and for more than MaxLandscapeIFs IFs, as the landscape does.
    void CheckLandscapeRange() const;
    // The score of every IF of the range with the zones (ComputeLandscape); nothing once cancelled.
    std::optional<TLandscape> Landscape(const TLandscapeRun& run = {}) const;
    // The 32 best IFs of the range on `jobs` threads; the ranking does not depend on them. Once
    // cancel (may be null) is set, the ranking of the IFs scored so far (ScanIFRangeParallel).
    TRanking Scan(std::int32_t jobs, const TScanProgress& progress = {},
                  const std::atomic<bool>* cancel = nullptr) const;
    // The same sweep one IF after another with the caller's hooks (ScanIFRange).
    TRanking Scan(const TScanHooks& hooks) const;
    // The ranking that the scan of the landscape's range gives, made from its scores.
    TRanking Rank(const TLandscape& landscape) const;
    // The score of one IF (kHz) with the bands as they are limited, not limited again for it
    // (ScoreIF): at the plan's IF, the plan's score (TWorkingSet::Score).
    double ScoreAsLimited(std::int32_t ifKHz) const;
    // What the score at one IF (kHz) is made of, for a tip.
    TScoreBreakdown Breakdown(std::int32_t ifKHz) const;
    // Indices of the selected bands without a positive LO at the IF (kHz), in plan order.
    std::vector<std::int32_t> BandsWithoutLO(std::int32_t ifKHz) const;

  private:
    TBands PlanBands;
    TScanSettings Scored;
};

// The spur-free zones of a landscape: runs whose score is at most maxQuality and, unless
// anyFeasibility, at which the plan works.
std::vector<TZone> ZonesOf(const TLandscape& landscape, double maxQuality = 0,
                           bool anyFeasibility = false);

} // namespace tarnwick
