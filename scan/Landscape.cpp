#include "Landscape.h"

#include "LandscapeBlock.h"
#include "QualityScore.h"
#include "TextConvert.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <span>
#include <string>
#include <thread>

namespace tarnwick {

namespace {

// IFs per hand-out to a thread: the unit of cancelling and of progress, small enough that a
// cancel lands within a millisecond or so, large enough to share the work between neighbours.
constexpr std::int64_t BlockSize = 4096;

void FillFeasible(const TBands& bands, TLandscape& landscape) {
    const TWorkingIFs working = WorkingIFs(bands);
    for (std::size_t i = 0; i < landscape.Feasible.size(); ++i)
        landscape.Feasible[i] =
            working.Contains(landscape.FirstIF + static_cast<std::int64_t>(i)) ? 1 : 0;
}

} // namespace

void CheckLandscapeRange(const TScanSettings& settings) {
    CheckIFRange(settings);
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

    const std::int64_t blocks = (total + BlockSize - 1) / BlockSize;
    std::atomic<std::int64_t> nextBlock{0};
    std::atomic<std::int64_t> done{0};
    std::atomic<bool> stop{false};
    std::mutex failureLock;
    std::exception_ptr failure;
    auto cancelled = [&] { return stop.load() || (run.Cancel != nullptr && run.Cancel->load()); };
    auto work = [&](bool reports) {
        try {
            for (std::int64_t block = nextBlock++; block < blocks && !cancelled();
                 block = nextBlock++) {
                const std::int64_t first = block * BlockSize;
                const std::int64_t count = std::min(BlockSize, total - first);
                ScoreLandscapeBlock(
                    bands, settings, static_cast<std::int32_t>(settings.StartIF + first),
                    std::span<double>(landscape.Quality)
                        .subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
                const std::int64_t now = done += count;
                if (reports && run.Progress && now < total)
                    run.Progress(now, total);
            }
        } catch (...) {
            stop = true;
            const std::scoped_lock lock(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> helpers;
        // No thread without a block to score: a short range costs no thread starts.
        for (std::int64_t j = 1; j < std::min<std::int64_t>(run.Jobs, blocks); ++j)
            helpers.emplace_back(work, false);
        work(true);
    }
    if (failure)
        std::rethrow_exception(failure);
    if (cancelled())
        return std::nullopt;
    if (run.Progress)
        run.Progress(total, total);
    return landscape;
}

TRanking RankLandscape(const TLandscape& landscape, TSameQuality same) {
    TRanking ranking(same);
    for (std::size_t i = 0; i < landscape.Quality.size(); ++i)
        ranking.RankIF(static_cast<std::int32_t>(landscape.FirstIF + static_cast<std::int64_t>(i)),
                       landscape.Quality[i]);
    return ranking;
}

std::vector<TZone> LandscapeZones(const TLandscape& landscape, double maxQuality,
                                  bool anyFeasibility) {
    return SpurFreeZones(landscape.FirstIF, landscape.Quality, landscape.Feasible, maxQuality,
                         !anyFeasibility);
}

TScoreBreakdown LandscapeBreakdown(const TBands& bands, const TScanSettings& settings,
                                   std::int32_t ifKHz) {
    return EvaluateIFBreakdown(bands, settings.MaxOrderRX, ifKHz / 1000.0, settings.MaxOrderTX,
                               settings.CheckRX, settings.CheckTX,
                               settings.Mixer ? &*settings.Mixer : nullptr);
}

} // namespace tarnwick
