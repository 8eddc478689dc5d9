#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

namespace tarnwick {

// Runs work on threads threads, this one among them (the only call with reports true), and
// returns when all have ended. The first failure sets failed, which work reads to stop early, and
// is rethrown here once every thread has ended; the others' failures are dropped.
void RunOnThreads(std::int64_t threads, std::atomic<bool>& failed,
                  const std::function<void(bool reports)>& work);

} // namespace tarnwick
