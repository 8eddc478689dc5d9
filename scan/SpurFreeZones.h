#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tarnwick {

// A stretch of consecutive IFs, kHz, both ends included.
struct TZone {
    std::int32_t FirstIF = 0;
    std::int32_t LastIF = 0;

    std::int64_t Width() const { return std::int64_t{LastIF} - FirstIF + 1; }
    bool operator==(const TZone&) const = default;
};

// The maximal runs of consecutive IFs, in IF order, whose score is at most maxQuality (0: only
// spur-free IFs; a NaN score never qualifies) and, with requireWorking, at which the plan works.
// quality[i] and working[i] (0 or 1) belong to the IF firstIF + i; both spans have one length.
std::vector<TZone> SpurFreeZones(std::int32_t firstIF, std::span<const double> quality,
                                 std::span<const std::uint8_t> working, double maxQuality = 0,
                                 bool requireWorking = true);

} // namespace tarnwick
