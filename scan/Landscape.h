#pragma once

#include "engine/BandPlan.h"
#include "engine/Error.h"
#include "engine/ScoreTally.h"
#include "scan/PlanFeasibility.h"
#include "scan/Ranking.h"
#include "scan/ScanSettings.h"
#include "scan/SpurFreeZones.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tarnwick {

// Longest range of IFs a landscape is computed for.
inline constexpr std::int64_t MaxLandscapeIFs = 10'000'000;

// The score of every whole-kHz IF of a range, with whether the plan works there and the
// spur-free zones: what the landscape is drawn from.
struct TLandscape {
    std::int32_t FirstIF = 0;           // kHz, the IF of element 0
    std::vector<double> Quality;        // [i]: the score of FirstIF + i, as the sweep scores it
    std::vector<std::uint8_t> Feasible; // [i]: 1 when the plan works at FirstIF + i (PlanWorksAt)
    std::vector<TZone> Zones; // spur-free where the plan works (LandscapeZones), ascending

    std::int64_t Count() const { return static_cast<std::int64_t>(Quality.size()); }
    std::int32_t LastIF() const { return static_cast<std::int32_t>(FirstIF + Count() - 1); }
    bool operator==(const TLandscape&) const = default;
};

// How a landscape is computed; everything may be left as it is.
struct TLandscapeRun {
    std::int32_t Jobs = 1; // threads, the calling one included; below 1 counts as 1
    // Checked by every thread between blocks of IFs; once set, the computation gives up.
    const std::atomic<bool>* Cancel = nullptr;
    // IFs done so far and in all; called on the calling thread, done never decreasing, and once
    // more with done = total at the end of a computation that was not cancelled.
    std::function<void(std::int64_t done, std::int64_t total)> Progress;
};

// Fails with TError "Invalid IF range" as the sweep does (CheckIFRange), and with a message
// naming the limit when the range holds more than MaxLandscapeIFs IFs.
void CheckLandscapeRange(const TScanSettings& settings);

// The landscape of StartIF..StopIF (kHz) for the orders, view and weighting of the settings,
// each Quality bit for bit the double that the sweep scores for that IF: ScoreIF with the bands
// limited at that IF (LimitAtIF), the guard ranges as they stand. Zones are LandscapeZones with
// their defaults. The result does not depend on Jobs.
// The plan must not change while it runs. Checks the range first (CheckLandscapeRange); returns
// nothing when cancelled; an exception on any thread is raised on the calling one.
std::optional<TLandscape> ComputeLandscape(const TBands& bands, const TScanSettings& settings,
                                           const TLandscapeRun& run = {});

// The ranking the sweep of the same range and settings gives, made from the scores (same: the
// join rule of those settings, SameQualityFor).
TRanking RankLandscape(const TLandscape& landscape, TSameQuality same = TSameQuality::sqAbsolute);

// Spur-free zones of a landscape's scores (SpurFreeZones): score at most maxQuality and, unless
// anyFeasibility, the plan working.
std::vector<TZone> LandscapeZones(const TLandscape& landscape, double maxQuality = 0,
                                  bool anyFeasibility = false);

// What the landscape's score at one IF (kHz) is made of (EvaluateIFBreakdown with the bands
// limited at that IF, without the entries below the settings' mixer table limit), for a tip.
TScoreBreakdown LandscapeBreakdown(const TBands& bands, const TScanSettings& settings,
                                   std::int32_t ifKHz);

} // namespace tarnwick
