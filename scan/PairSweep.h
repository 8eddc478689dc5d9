#pragma once

#include "engine/BandPlan.h"
#include "engine/Error.h"
#include "engine/SecondStage.h"
#include "scan/Landscape.h"
#include "scan/ScanSettings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarnwick {

// Most (IF1, IF2) pairs one sweep scores.
inline constexpr std::int64_t MaxPairs = 10'000'000;

// The pairs a sweep scores: every IF1 of a range (kHz, ends included) with every IF2 of a list.
struct TPairGrid {
    std::int32_t FirstIF1 = 0;
    std::int32_t LastIF1 = 0;
    std::vector<std::int32_t> IF2s; // kHz, each 1..MaxIF2; any order, repeats allowed

    std::int64_t IF1Count() const { return std::int64_t{LastIF1} - FirstIF1 + 1; }
    bool operator==(const TPairGrid&) const = default;
};

// The IF2s as a sweep pairs them: ascending, each once.
std::vector<std::int32_t> DistinctIF2s(std::vector<std::int32_t> if2s);

// Fails with TError "Invalid IF range" for the IF1 range as every sweep does (CheckIFRange),
// "No IF2 to pair with" for an empty list, "IF2 '<v>' is not in 1..2147483647" for a bad IF2, and
// "The IF ranges hold <n> pairs; at most 10000000 can be computed" beyond MaxPairs.
void CheckPairGrid(const TPairGrid& grid);

// Pairs are weighted by order, count or poles: fails (TError "Pairs are weighted by order, count
// or poles") for the others.
void CheckPairWeighting(TWeighting weighting);

// The score of one pair and whether the chain works there.
struct TPairScore {
    double Quality = 0; // lower is cleaner
    bool Feasible = false;

    bool operator==(const TPairScore&) const = default;
};

// The score of the pair (IF1, IF2) (kHz) with the settings' orders (the second order the stage's
// or else MaxOrderRX), view and weighting, the stage's IF2 replaced: the plan's score at IF1
// (ScoreIF with the bands limited at IF1), plus, for the views RX+TX and RX, ChainTerm of the
// chain's counts (order and count weightings) or RoofingPolesTerm (poles weighting). Feasible:
// every selected band has a positive LO1 at IF1 (PlanWorksAt) and LO2 > 0. Worked out directly,
// one pair at a time. Fails (TError) for the level and shortfall weightings, and as ScoreIF does.
TPairScore ScorePair(const TBands& bands, const TScanSettings& settings, const TSecondStage& stage,
                     std::int32_t if1KHz, std::int32_t if2KHz);

// Every pair's score, IF1 major: element i * IF2s.size() + j is (FirstIF1 + i, IF2s[j]).
struct TPairs {
    std::int32_t FirstIF1 = 0;
    std::vector<std::int32_t> IF2s; // ascending, distinct
    std::vector<double> Quality;
    std::vector<std::uint8_t> Feasible; // 1 where the chain works

    std::int64_t Count() const { return static_cast<std::int64_t>(Quality.size()); }
    std::int64_t IF1Count() const {
        return IF2s.empty() ? 0 : Count() / static_cast<std::int64_t>(IF2s.size());
    }
    std::int32_t IF1At(std::size_t index) const {
        return static_cast<std::int32_t>(FirstIF1 + static_cast<std::int64_t>(index / IF2s.size()));
    }
    std::int32_t IF2At(std::size_t index) const { return IF2s[index % IF2s.size()]; }
    bool operator==(const TPairs&) const = default;
};

// Every pair of the grid scored as ScorePair scores it, bit for bit, on run.Jobs threads; the
// plan's score once per IF1 and the chain counted per band without a spur search per IF2.
// Progress counts pairs. Checks the grid first (CheckPairGrid); nothing once cancelled; an
// exception on any thread is raised on the calling one. Fails as ScorePair does.
std::optional<TPairs> ComputePairs(const TBands& bands, const TScanSettings& settings,
                                   const TSecondStage& stage, const TPairGrid& grid,
                                   const TLandscapeRun& run = {});

// The indices of the `count` best pairs (all when fewer): those where the chain works first, each
// group by score, ties by the lower IF1, then the lower IF2.
std::vector<std::size_t> BestPairs(const TPairs& pairs, std::size_t count);

} // namespace tarnwick
