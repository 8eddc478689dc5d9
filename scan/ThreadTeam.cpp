/*
 * Shares one callable between the calling thread and its helpers, and carries the first exception
 * back to the caller.
 */
#include "scan/ThreadTeam.h"

#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace tarnwick {

void RunOnThreads(std::int64_t threads, std::atomic<bool>& failed,
                  const std::function<void(bool reports)>& work) {
    std::mutex failureLock;
    std::exception_ptr failure;
    // An exception that escaped a helper's thread function would end the process, so each is
    // caught here.
    const auto guarded = [&](bool reports) {
        try {
            work(reports);
        } catch (...) {
            failed = true;
            const std::scoped_lock lock(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    {
        // The helpers join when this block closes, so failure can then be read without the lock.
        std::vector<std::jthread> helpers;
        for (std::int64_t j = 1; j < threads; ++j)
            helpers.emplace_back(guarded, false);
        guarded(true);
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace tarnwick
