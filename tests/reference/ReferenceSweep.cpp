/*
 * Scores each IF of a range on a fresh copy of the bands and ranks it, saving a copy of the table
 * whenever RankIF returns true and once more at the end, even after an early stop.
 */
#include "ReferenceSweep.h"

#include "ReferencePlan.h"
#include "ReferenceQuality.h"

namespace tarnwick::reference {

SweepRecord Sweep(const TBands& bands, const SweepSettings& settings, std::int64_t stopAfterIF) {
    SweepRecord record;
    // Zero is refused as an end point, yet a range such as -5..5 may pass through it.
    if (settings.StartIF == 0 || settings.StopIF == 0 || settings.StopIF < settings.StartIF) {
        record.Rejected = true;
        return record;
    }
    ReferenceRanking ranking;
    // The counter has 64 bits so that a StopIF of INT32_MAX cannot overflow the increment.
    for (std::int64_t ifKHz = settings.StartIF; ifKHz <= settings.StopIF; ++ifKHz) {
        const auto khz = static_cast<std::int32_t>(ifKHz);
        record.Announced.push_back(khz);
        TBands limited = bands;
        reference::UpdateBandLimits(limited, khz, 0, -1); // feasibility alone
        bool works = true;
        for (const TBand& band : limited)
            works = works &&
                    (!band.Selected || band.Feasible || band.Transform < 1 || band.Transform > 3);
        const double quality =
            reference::EvaluateIF(limited, settings.MaxOrderRX, khz / 1000.0, settings.MaxOrderTX,
                                  settings.CheckRX, settings.CheckTX, settings.WeightByOrder);
        if (ranking.RankIF(khz, quality, works))
            record.Shown.push_back(ranking);
        if (ifKHz == stopAfterIF)
            break;
    }
    record.Shown.push_back(ranking);
    return record;
}

} // namespace tarnwick::reference
