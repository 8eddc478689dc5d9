#pragma once

#include "engine/BandPlan.h"
#include "engine/FilterTargets.h"
#include "engine/QualityScore.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

namespace tarnwick {

// The second IFs a pairs heat map scored (kHz): the lowest, the highest and how many, and the
// second mixer's highest receive order.
struct TSecondIFSpan {
    std::int32_t First = 0;
    std::int32_t Last = 0;
    std::int64_t Count = 0;
    std::int32_t MaxOrderRX2 = 0;

    bool operator==(const TSecondIFSpan&) const = default;
};

// What an annotated chart image names above its rows, a landscape or filter image above its plot:
// where the plan came from and the settings of the calculation that made the picture.
struct TChartHeader {
    QString MapName; // the band map's file name, without folder; empty for the built-in plan
    QString IFKHz;   // as the IF box or the map held it
    std::int32_t MaxOrderRX = 0;
    std::int32_t MaxOrderTX = 0;
    QString Gap;                      // as the gap box or the map held it
    std::int32_t GapMode = gmPercent; // a TGapMode value; any other shows the gap without a unit
    // A landscape names the IFs it scored (kHz) instead of the IF, and its weighting.
    std::optional<std::pair<std::int32_t, std::int32_t>> IFRange = std::nullopt;
    std::optional<TWeighting> Weighting = std::nullopt;
    // A filter graph names its band and the targets its requirements were worked out for.
    std::optional<QString> Band = std::nullopt;
    std::optional<TTargets> Targets = std::nullopt;
    // A pairs heat map names its IF2s after the IF1 range and the second order after the others.
    std::optional<TSecondIFSpan> SecondIFs = std::nullopt;

    bool operator==(const TChartHeader&) const = default;
};

} // namespace tarnwick
