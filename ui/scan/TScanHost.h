#pragma once

#include "engine/BandPlan.h"
#include "engine/Error.h"
#include "scan/Ranking.h"
#include "workset/WorkSettings.h"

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

// What the Scan IF window asks of the main window, beside the document both show: the settings
// as typed there, and two requests; it touches nothing else of that window.
class TScanHost {
  public:
    // Fails (TError) when the IF in use is no integer.
    virtual TScanSeed ScanSeed() const = 0;
    // Makes ifKHz the IF in use, as if the user had typed it.
    virtual void UseIF(std::int32_t ifKHz) = 0;
    // The newest ranking, for marking its ranges elsewhere.
    virtual void RankingShown(std::span<const TRankEntry> ranking) = 0;

  protected:
    ~TScanHost() = default;
};

} // namespace tarnwick
