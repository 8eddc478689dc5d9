#pragma once

#include "BandPlan.h"
#include "Ranking.h"
#include "TWorkingSet.h"

#include <cstdint>
#include <optional>
#include <span>

namespace tarnwick {

// The main window's settings a fresh Scan IF window starts from.
struct TScanSeed {
    std::int32_t IFKHz = 0;
    int MaxOrderRX = 0;
    int MaxOrderTX = 0;
    TSpurView View = TSpurView::svBoth;
};

// What the Scan IF window asks of the window whose band plan it sweeps: a read-only view of its
// working set, and two requests; it touches nothing else of that window.
class TScanHost {
  public:
    // Fails (TError) when the IF in use is no integer.
    virtual TScanSeed ScanSeed() const = 0;
    // The band plan a sweep runs over, as the working set last limited it.
    virtual const TBands& ScanPlan() const = 0;
    // The mixer spur table a sweep weighs levels with; none without a table.
    virtual const std::optional<TMixer>& ScanMixer() const = 0;
    // What the bands' filters must achieve, for the poles weighting.
    virtual const TTargets& ScanTargets() const = 0;
    // Changes whenever the plan or its table changes (TWorkingSet::Revision).
    virtual std::uint64_t PlanRevision() const = 0;
    // Makes ifKHz the IF in use, as if the user had typed it.
    virtual void UseIF(std::int32_t ifKHz) = 0;
    // The newest ranking, for marking its ranges elsewhere.
    virtual void RankingShown(std::span<const TRankEntry> ranking) = 0;

  protected:
    ~TScanHost() = default;
};

} // namespace tarnwick
