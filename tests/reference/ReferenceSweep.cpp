#include "ReferenceSweep.h"

#include "ReferenceQuality.h"

namespace tarnwick::reference {

SweepRecord Sweep(const TBands& bands, const SweepSettings& settings, std::int64_t stopAfterIF) {
    SweepRecord record;
    if (settings.StartIF == 0 || settings.StopIF == 0 || settings.StopIF < settings.StartIF) {
        record.Rejected = true;
        return record;
    }
    ReferenceRanking ranking;
    for (std::int64_t ifKHz = settings.StartIF; ifKHz <= settings.StopIF; ++ifKHz) {
        const auto khz = static_cast<std::int32_t>(ifKHz);
        record.Announced.push_back(khz);
        const double quality =
            reference::EvaluateIF(bands, settings.MaxOrderRX, khz / 1000.0, settings.MaxOrderTX,
                                  settings.CheckRX, settings.CheckTX, settings.WeightByOrder);
        if (ranking.RankIF(khz, quality))
            record.Shown.push_back(ranking);
        if (ifKHz == stopAfterIF)
            break;
    }
    record.Shown.push_back(ranking);
    return record;
}

} // namespace tarnwick::reference
