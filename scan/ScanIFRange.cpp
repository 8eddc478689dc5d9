/*
 * Drives one sweep from the range check to the finished ranking: each IF is scored, tested for
 * feasibility and ranked, with hooks called in between.
 */
#include "scan/ScanIFRange.h"

#include "scan/IFScorer.h"
#include "scan/PlanFeasibility.h"

namespace tarnwick {

TRanking ScanIFRange(const TBands& bands, const TScanSettings& settings, const TScanHooks& hooks) {
    CheckIFRange(settings);
    TRanking ranking(SameQualityFor(settings));
    TIFScorer scorer(bands, settings);
    // The 64-bit counter lets the loop end when StopIF is the largest 32-bit value.
    for (std::int64_t ifKHz = settings.StartIF; ifKHz <= settings.StopIF; ++ifKHz) {
        const auto step = static_cast<std::int32_t>(ifKHz);
        if (hooks.Progress)
            hooks.Progress(step);
        const double quality = scorer.ScoreAt(step, true);
        if (ranking.RankIF(step, quality, PlanWorksAt(bands, step)) && hooks.RankingChanged)
            hooks.RankingChanged(ranking);
        if (hooks.Yield && hooks.Yield())
            break;
    }
    if (hooks.RankingChanged)
        hooks.RankingChanged(ranking);
    return ranking;
}

} // namespace tarnwick
