/*
 * Runs scans, landscapes and single-IF scores on the job's own bands and settings by passing both
 * to the scan functions. Ranking and zones are instead drawn from a landscape that has already
 * been computed.
 */
#include "workset/SweepJob.h"

#include "scan/PlanFeasibility.h"

namespace tarnwick {

// Only the two ends are filled in; the other settings keep their defaults.
void CheckRange(const TIFRange& range) {
    TScanSettings settings;
    settings.StartIF = range.FirstIF;
    settings.StopIF = range.LastIF;
    CheckIFRange(settings);
}

void TSweepJob::CheckLandscapeRange() const {
    // The qualification is needed: the bare name would find this member, which takes no argument.
    tarnwick::CheckLandscapeRange(Scored);
}

std::optional<TLandscape> TSweepJob::Landscape(const TLandscapeRun& run) const {
    return ComputeLandscape(PlanBands, Scored, run);
}

TRanking TSweepJob::Scan(std::int32_t jobs, const TScanProgress& progress,
                         const std::atomic<bool>* cancel) const {
    return ScanIFRangeParallel(PlanBands, Scored, jobs, progress, cancel);
}

TRanking TSweepJob::Scan(const TScanHooks& hooks) const {
    return ScanIFRange(PlanBands, Scored, hooks);
}

// The second argument comes from this job's settings, so the landscape should have been computed
// with them.
TRanking TSweepJob::Rank(const TLandscape& landscape) const {
    return RankLandscape(landscape, SameQualityFor(Scored));
}

double TSweepJob::ScoreAsLimited(std::int32_t ifKHz) const {
    // Dividing by 1000.0 keeps the fraction: 45750 kHz becomes 45.75 MHz, not 45.
    return ScoreIF(PlanBands, Scored, ifKHz / 1000.0);
}

TScoreBreakdown TSweepJob::Breakdown(std::int32_t ifKHz) const {
    return LandscapeBreakdown(PlanBands, Scored, ifKHz);
}

std::vector<std::int32_t> TSweepJob::BandsWithoutLO(std::int32_t ifKHz) const {
    return tarnwick::BandsWithoutLO(PlanBands, ifKHz);
}

std::vector<TZone> ZonesOf(const TLandscape& landscape, double maxQuality, bool anyFeasibility) {
    return LandscapeZones(landscape, maxQuality, anyFeasibility);
}

} // namespace tarnwick
