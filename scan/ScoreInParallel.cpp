#include "scan/ScoreInParallel.h"

#include "scan/LandscapeBlock.h"
#include "scan/ThreadTeam.h"

#include <algorithm>
#include <chrono>

namespace tarnwick {

namespace {

// A hand-out is sized to take about this long once the pace is known, so that progress moves and
// a cancel lands within it even where one IF takes a millisecond.
constexpr std::chrono::milliseconds ChunkTime{500};
// The first hand-out of each thread, before the pace is known, and the least one.
constexpr std::int64_t FirstChunk = 256;
constexpr std::int64_t LeastChunk = 16;

// The next hand-out for the pace of the last one, within LeastChunk..most.
std::int64_t NextChunk(std::int64_t count, std::chrono::steady_clock::duration took,
                       std::int64_t most) {
    const auto nanoseconds = std::max<std::int64_t>(1, std::chrono::nanoseconds(took).count());
    const double paced = static_cast<double>(count) *
                         static_cast<double>(std::chrono::nanoseconds(ChunkTime).count()) /
                         static_cast<double>(nanoseconds);
    return std::clamp(static_cast<std::int64_t>(std::min(paced, static_cast<double>(most))),
                      std::min(LeastChunk, most), most);
}

} // namespace

void ScoreInParallel(const TBands& bands, const TScanSettings& settings, std::int64_t firstIF,
                     std::span<double> quality, std::int32_t jobs, std::int64_t chunk,
                     const std::atomic<bool>* cancel,
                     const std::function<void(std::int64_t done)>& progress) {
    const auto size = static_cast<std::int64_t>(quality.size());
    // Each thread starts with this many IFs, so a range that holds more gets a second thread.
    const std::int64_t firstHandOut = std::min(chunk, FirstChunk);
    const std::int64_t chunks = (size + firstHandOut - 1) / firstHandOut;
    std::atomic<std::int64_t> nextIF{0};
    std::atomic<std::int64_t> done{0};
    std::atomic<bool> failed{false};
    const auto stopped = [&] { return failed.load() || (cancel != nullptr && cancel->load()); };
    // No thread without a first hand-out to score: a short range costs no thread starts.
    RunOnThreads(std::min<std::int64_t>(jobs, chunks), failed, [&](bool reports) {
        std::int64_t handOut = firstHandOut;
        for (std::int64_t begin = nextIF.fetch_add(handOut); begin < size && !stopped();
             begin = nextIF.fetch_add(handOut)) {
            const std::int64_t count = std::min(handOut, size - begin);
            const auto start = std::chrono::steady_clock::now();
            ScoreLandscapeBlock(
                bands, settings, static_cast<std::int32_t>(firstIF + begin),
                quality.subspan(static_cast<std::size_t>(begin), static_cast<std::size_t>(count)));
            handOut = NextChunk(count, std::chrono::steady_clock::now() - start, chunk);
            const std::int64_t now = done += count;
            if (reports && progress)
                progress(now);
        }
    });
}

} // namespace tarnwick
