/*
 * Turns per-IF scores into zones in a single pass, extending the last zone while IFs keep
 * qualifying.
 */
#include "scan/SpurFreeZones.h"

namespace tarnwick {

std::vector<TZone> SpurFreeZones(std::int32_t firstIF, std::span<const double> quality,
                                 std::span<const std::uint8_t> working, double maxQuality,
                                 bool requireWorking) {
    std::vector<TZone> zones;
    bool open = false;
    for (std::size_t i = 0; i < quality.size(); ++i) {
        // With maxQuality 0, scores 0, 0, 3, 0 from IF 100 give the zones 100..101 and 103..103.
        const bool clean = quality[i] <= maxQuality && (!requireWorking || working[i] != 0);
        const auto ifKHz = static_cast<std::int32_t>(firstIF + static_cast<std::int64_t>(i));
        if (clean && open)
            zones.back().LastIF = ifKHz;
        else if (clean)
            zones.push_back({ifKHz, ifKHz});
        open = clean;
    }
    return zones;
}

} // namespace tarnwick
