#include "scan/ParallelScan.h"

#include "scan/PlanFeasibility.h"
#include "scan/ScoreInParallel.h"

#include <algorithm>
#include <span>
#include <vector>

namespace tarnwick {

namespace {

// IFs per thread and block between two rankings, and per hand-out to a thread: small enough for
// a lively progress report and an even share, large enough that starting threads costs nothing.
constexpr std::int64_t BlockPerJob = 8192;
constexpr std::int64_t Chunk = 256;

} // namespace

TRanking ScanIFRangeParallel(const TBands& bands, const TScanSettings& settings, std::int32_t jobs,
                             const TScanProgress& progress, const std::atomic<bool>* cancel) {
    CheckIFRange(settings);
    jobs = std::max(jobs, 1);
    const std::int64_t total = settings.IFCount();
    std::vector<double> qualities(static_cast<std::size_t>(std::min(total, BlockPerJob * jobs)));
    TRanking ranking(SameQualityFor(settings));
    const TIFStretch working = WorkingIFs(bands);
    for (std::int64_t done = 0; done < total;) {
        const std::int64_t firstIF = settings.StartIF + done;
        const std::int64_t count = std::min(BlockPerJob * jobs, total - done);
        const std::span<double> block(qualities.data(), static_cast<std::size_t>(count));
        ScoreInParallel(bands, settings, firstIF, block, jobs, Chunk, cancel,
                        [&](std::int64_t inBlock) {
                            if (progress && inBlock < count)
                                progress(done + inBlock, total);
                        });
        if (cancel != nullptr && cancel->load())
            break;
        for (std::int64_t i = 0; i < count; ++i)
            ranking.RankIF(static_cast<std::int32_t>(firstIF + i),
                           block[static_cast<std::size_t>(i)], working.Contains(firstIF + i));
        done += count;
        if (progress)
            progress(done, total);
    }
    return ranking;
}

} // namespace tarnwick
