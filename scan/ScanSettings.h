#pragma once

#include "engine/BandPlan.h"
#include "engine/Error.h"
#include "engine/FilterTargets.h"
#include "engine/MixerTable.h"
#include "engine/QualityScore.h"
#include "scan/Ranking.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace tarnwick {

// A sweep's range when nothing else is said: this many kHz either side of the IF.
inline constexpr std::int32_t DefaultHalfRange = 500;

// Threads a sweep may be given.
inline constexpr std::int32_t MaxJobs = 256;

// Every sweep's range around an IF when nothing else is said (the scan, the landscape and its
// zones): IF - DefaultHalfRange .. IF + DefaultHalfRange kHz, held within the 32-bit range, its
// ends kept off 0, which no range may start or end at (LandscapeRangeEnd: IF 500 gives
// 1 .. 1000, IF -500 gives -1000 .. -1).
std::pair<std::int32_t, std::int32_t> DefaultSweepRange(std::int32_t ifKHz);

// What one sweep scores, read once when it starts.
struct TScanSettings {
    std::int32_t StartIF = 0; // kHz, first IF scored
    std::int32_t StopIF = 0;  // kHz, last IF scored
    std::int32_t MaxOrderRX = 15;
    std::int32_t MaxOrderTX = 7;
    bool CheckRX = true;
    bool CheckTX = true;
    bool WeightByOrder = true;
    bool WeightByLevel = false;     // the spurs' total power; needs Mixer, overrides WeightByOrder
    bool WeightByPoles = false;     // the filter poles the bands need; needs Mixer, overrides both
    bool WeightByShortfall = false; // what the filters leave short; needs Mixer, overrides all
    std::optional<TMixer> Mixer = {}; // levels and limit; none: no mixer table
    TTargets Targets = {};            // what the filters must achieve (poles weighting)

    TWeighting Weighting() const {
        if (WeightByShortfall)
            return TWeighting::wtShortfall;
        if (WeightByPoles)
            return TWeighting::wtPoles;
        if (WeightByLevel)
            return TWeighting::wtLevel;
        return WeightByOrder ? TWeighting::wtOrder : TWeighting::wtCount;
    }

    // IFs in the sweep, StopIF - StartIF + 1.
    std::int64_t IFCount() const { return std::int64_t{StopIF} - StartIF + 1; }
};

// The score of one IF (MHz) with these orders, view and weighting. Without a mixer table and
// level weighting this is exactly EvaluateIF; with a table its limit applies (QualityScore.h).
// Fails (TError) for level, poles or shortfall weighting without a table.
double ScoreIF(const TBands& bands, const TScanSettings& settings, double ifMHz);

// The join rule of the ranking for these settings' weighting.
inline TSameQuality SameQualityFor(const TScanSettings& settings) {
    return settings.WeightByLevel ? TSameQuality::sqRelative : TSameQuality::sqAbsolute;
}

// Fails with TError "Invalid IF range" when StartIF or StopIF is 0 or StopIF is below StartIF.
// Negative IFs are accepted.
void CheckIFRange(const TScanSettings& settings);

} // namespace tarnwick
