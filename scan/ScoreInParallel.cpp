#include "ScoreInParallel.h"

#include "LandscapeBlock.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace tarnwick {

void ScoreInParallel(const TBands& bands, const TScanSettings& settings, std::int64_t firstIF,
                     std::span<double> quality, std::int32_t jobs, std::int64_t chunk,
                     const std::atomic<bool>* cancel,
                     const std::function<void(std::int64_t done)>& progress) {
    const auto size = static_cast<std::int64_t>(quality.size());
    const std::int64_t chunks = (size + chunk - 1) / chunk;
    std::atomic<std::int64_t> nextChunk{0};
    std::atomic<std::int64_t> done{0};
    std::atomic<bool> failed{false};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto stopped = [&] { return failed.load() || (cancel != nullptr && cancel->load()); };
    const auto work = [&](bool reports) {
        try {
            for (std::int64_t next = nextChunk++; next < chunks && !stopped(); next = nextChunk++) {
                const std::int64_t begin = next * chunk;
                const std::int64_t count = std::min(chunk, size - begin);
                ScoreLandscapeBlock(bands, settings, static_cast<std::int32_t>(firstIF + begin),
                                    quality.subspan(static_cast<std::size_t>(begin),
                                                    static_cast<std::size_t>(count)));
                const std::int64_t now = done += count;
                if (reports && progress)
                    progress(now);
            }
        } catch (...) {
            failed = true;
            const std::scoped_lock lock(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> helpers;
        // No thread without a chunk to score: a short range costs no thread starts.
        for (std::int64_t j = 1; j < std::min<std::int64_t>(jobs, chunks); ++j)
            helpers.emplace_back(work, false);
        work(true);
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace tarnwick
