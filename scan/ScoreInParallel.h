#pragma once

#include "engine/BandPlan.h"
#include "scan/ScanSettings.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>

namespace tarnwick {

// Scores the IFs firstIF, firstIF + 1, ... (kHz) into quality as ScoreLandscapeBlock does, on
// `jobs` threads (the calling one included; no more than there are first hand-outs), handing out
// at most `chunk` IFs at a time: a thread's first hand-out is at most 256 IFs, later ones sized to
// the pace so that a hand-out takes well under a second. No IFs are handed out once cancel (may be
// null) is set. progress (may be empty) gets the IFs done so far by all threads, on the calling
// thread after each of its hand-outs. An exception on any thread stops the others and is raised
// on the calling thread.
void ScoreInParallel(const TBands& bands, const TScanSettings& settings, std::int64_t firstIF,
                     std::span<double> quality, std::int32_t jobs, std::int64_t chunk,
                     const std::atomic<bool>* cancel = nullptr,
                     const std::function<void(std::int64_t done)>& progress = {});

} // namespace tarnwick
