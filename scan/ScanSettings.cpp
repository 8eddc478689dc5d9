/*
 * Supplies the default range, the single-IF score and the range check that sweeps start from.
 */
#include "scan/ScanSettings.h"
#include "engine/Error.h"

#include "scan/IFScorer.h"
#include "scan/LandscapeRange.h"

#include <algorithm>
#include <limits>

namespace tarnwick {

std::pair<std::int32_t, std::int32_t> DefaultSweepRange(std::int32_t ifKHz) {
    // Widened before the arithmetic, since IF 2147483600 plus 500 is 2147484100, past the 32-bit
    // maximum; the sum has to reach LandscapeRangeEnd unwrapped.
    const std::int64_t first = std::int64_t{ifKHz} - DefaultHalfRange;
    const std::int64_t last = std::int64_t{ifKHz} + DefaultHalfRange;
    return {LandscapeRangeEnd(static_cast<double>(first), true),
            LandscapeRangeEnd(static_cast<double>(last), false)};
}

double ScoreIF(const TBands& bands, const TScanSettings& settings, double ifMHz) {
    return TIFScorer(bands, settings).Score(ifMHz);
}

void CheckIFRange(const TScanSettings& settings) {
    if (settings.StartIF == 0 || settings.StopIF == 0 || settings.StopIF < settings.StartIF)
        throw TError("Invalid IF range");
}

} // namespace tarnwick
