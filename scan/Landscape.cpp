/*
 * Computes score and feasibility for each whole kHz of a range, and derives zones, a ranking and
 * the breakdown of one IF from the same settings or results. ComputeLandscape sizes both arrays
 * before filling them and finds the zones last, because they depend on both.
 */
#include "scan/Landscape.h"
#include "engine/Error.h"

#include "engine/PositiveLO.h"
#include "engine/QualityScore.h"
#include "scan/ScoreInParallel.h"

#include <algorithm>
#include <string>

namespace tarnwick {

namespace {

// The most IFs per hand-out to a thread, the unit of cancelling and of progress: large enough to
// share the work between neighbours; where IFs are slow to score, hand-outs are smaller.
constexpr std::int64_t BlockSize = 4096;

// Expects FirstIF set and Feasible already sized. The working stretch is found once, and each IF
// is only tested against it.
void FillFeasible(const TBands& bands, TLandscape& landscape) {
    const TIFStretch working = WorkingIFs(bands);
    for (std::size_t i = 0; i < landscape.Feasible.size(); ++i)
        landscape.Feasible[i] =
            working.Contains(landscape.FirstIF + static_cast<std::int64_t>(i)) ? 1 : 0;
}

} // namespace

void CheckLandscapeRange(const TScanSettings& settings) {
    CheckIFRange(settings);
    // Tested after CheckIFRange, so that an invalid range gets its own message. Exactly 10,000,000
    // IFs still pass.
    if (settings.IFCount() > MaxLandscapeIFs)
        throw TError("The IF range holds " + std::to_string(settings.IFCount()) + " IFs; at most " +
                     std::to_string(MaxLandscapeIFs) + " can be computed");
}

std::optional<TLandscape> ComputeLandscape(const TBands& bands, const TScanSettings& settings,
                                           const TLandscapeRun& run) {
    CheckLandscapeRange(settings);
    const std::int64_t total = settings.IFCount();
    TLandscape landscape;
    landscape.FirstIF = settings.StartIF;
    landscape.Quality.resize(static_cast<std::size_t>(total));
    landscape.Feasible.resize(static_cast<std::size_t>(total));
    FillFeasible(bands, landscape);

    ScoreInParallel(bands, settings, settings.StartIF, landscape.Quality, std::max(run.Jobs, 1),
                    BlockSize, run.Cancel, [&run, total](std::int64_t done) {
                        // The report of done = total is held back until the zones are found, so
                        // that it comes once and not from a cancelled run.
                        if (run.Progress && done < total)
                            run.Progress(done, total);
                    });
    // Cancelled scoring can leave Quality partly filled, so no landscape is returned. A cancel set
    // after this test has no effect.
    if (run.Cancel != nullptr && run.Cancel->load())
        return std::nullopt;
    landscape.Zones = LandscapeZones(landscape);
    if (run.Progress)
        run.Progress(total, total);
    return landscape;
}

TRanking RankLandscape(const TLandscape& landscape, TSameQuality same) {
    TRanking ranking(same);
    for (std::size_t i = 0; i < landscape.Quality.size(); ++i)
        ranking.RankIF(static_cast<std::int32_t>(landscape.FirstIF + static_cast<std::int64_t>(i)),
                       landscape.Quality[i], landscape.Feasible[i] != 0);
    return ranking;
}

std::vector<TZone> LandscapeZones(const TLandscape& landscape, double maxQuality,
                                  bool anyFeasibility) {
    // The flag is passed inverted: by default only IFs at which the plan works count.
    return SpurFreeZones(landscape.FirstIF, landscape.Quality, landscape.Feasible, maxQuality,
                         !anyFeasibility);
}

TScoreBreakdown LandscapeBreakdown(const TBands& bands, const TScanSettings& settings,
                                   std::int32_t ifKHz) {
    // LimitAtIF changes the bands it is given, so it gets a copy and the caller's plan stays as it
    // is.
    TBands limited = bands;
    LimitAtIF(limited, ifKHz);
    return EvaluateIFBreakdown(limited, settings.MaxOrderRX, ifKHz / 1000.0, settings.MaxOrderTX,
                               settings.CheckRX, settings.CheckTX,
                               settings.Mixer ? &*settings.Mixer : nullptr);
}

} // namespace tarnwick
