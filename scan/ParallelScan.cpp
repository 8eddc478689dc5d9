#include "ParallelScan.h"

#include "LandscapeBlock.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace tarnwick {

namespace {

// IFs per thread and block between two rankings, and per hand-out to a thread: small enough for
// a lively progress report and an even share, large enough that starting threads costs nothing.
constexpr std::int64_t BlockPerJob = 8192;
constexpr std::int64_t Chunk = 256;

void ScoreBlock(const TBands& bands, const TScanSettings& settings, std::int64_t firstIF,
                std::span<double> qualities, std::int32_t jobs) {
    const auto size = static_cast<std::int64_t>(qualities.size());
    std::atomic<std::int64_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    auto work = [&] {
        try {
            for (std::int64_t begin = next.fetch_add(Chunk); begin < size;
                 begin = next.fetch_add(Chunk)) {
                const std::int64_t count = std::min(Chunk, size - begin);
                ScoreLandscapeBlock(bands, settings, static_cast<std::int32_t>(firstIF + begin),
                                    qualities.subspan(static_cast<std::size_t>(begin),
                                                      static_cast<std::size_t>(count)));
            }
        } catch (...) {
            next = size;
            const std::scoped_lock lock(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (std::int32_t j = 1; j < jobs; ++j)
            helpers.emplace_back(work);
        work();
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

TRanking ScanIFRangeParallel(const TBands& bands, const TScanSettings& settings, std::int32_t jobs,
                             const TScanProgress& progress) {
    CheckIFRange(settings);
    jobs = std::max(jobs, 1);
    const std::int64_t total = settings.IFCount();
    std::vector<double> qualities(static_cast<std::size_t>(std::min(total, BlockPerJob * jobs)));
    TRanking ranking(SameQualityFor(settings));
    for (std::int64_t done = 0; done < total;) {
        const std::int64_t firstIF = settings.StartIF + done;
        const std::int64_t count = std::min(BlockPerJob * jobs, total - done);
        const std::span<double> block(qualities.data(), static_cast<std::size_t>(count));
        ScoreBlock(bands, settings, firstIF, block, jobs);
        for (std::int64_t i = 0; i < count; ++i)
            ranking.RankIF(static_cast<std::int32_t>(firstIF + i),
                           block[static_cast<std::size_t>(i)]);
        done += count;
        if (progress)
            progress(done, total);
    }
    return ranking;
}

} // namespace tarnwick
