#include "ScanIFRange.h"

#include "QualityScore.h"

namespace tarnwick {

TRanking ScanIFRange(const TBands& bands, const TScanSettings& settings, const TScanHooks& hooks) {
    CheckIFRange(settings);
    TRanking ranking;
    for (std::int64_t ifKHz = settings.StartIF; ifKHz <= settings.StopIF; ++ifKHz) {
        const auto step = static_cast<std::int32_t>(ifKHz);
        if (hooks.Progress)
            hooks.Progress(step);
        const double quality =
            EvaluateIF(bands, settings.MaxOrderRX, step / 1000.0, settings.MaxOrderTX,
                       settings.CheckRX, settings.CheckTX, settings.WeightByOrder);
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
