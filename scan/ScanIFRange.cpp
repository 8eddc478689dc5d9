#include "ScanIFRange.h"

#include "IFScorer.h"

namespace tarnwick {

TRanking ScanIFRange(const TBands& bands, const TScanSettings& settings, const TScanHooks& hooks) {
    CheckIFRange(settings);
    TRanking ranking(SameQualityFor(settings));
    const TIFScorer scorer(bands, settings);
    for (std::int64_t ifKHz = settings.StartIF; ifKHz <= settings.StopIF; ++ifKHz) {
        const auto step = static_cast<std::int32_t>(ifKHz);
        if (hooks.Progress)
            hooks.Progress(step);
        const double quality = scorer.Score(step / 1000.0);
        if (ranking.RankIF(step, quality) && hooks.RankingChanged)
            hooks.RankingChanged(ranking);
        if (hooks.Yield && hooks.Yield())
            break;
    }
    if (hooks.RankingChanged)
        hooks.RankingChanged(ranking);
    return ranking;
}

} // namespace tarnwick
