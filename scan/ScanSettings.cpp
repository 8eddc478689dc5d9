#include "scan/ScanSettings.h"
#include "engine/Error.h"

#include "engine/TextConvert.h"
#include "scan/IFScorer.h"
#include "scan/LandscapeRange.h"

#include <algorithm>
#include <limits>

namespace tarnwick {

namespace {

std::int32_t ClampedKHz(std::int64_t kHz) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        kHz, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::pair<std::int32_t, std::int32_t> DefaultSweepRange(TSweepKind kind, std::int32_t ifKHz) {
    const std::int64_t first = std::int64_t{ifKHz} - DefaultHalfRange;
    const std::int64_t last = std::int64_t{ifKHz} + DefaultHalfRange;
    if (kind == TSweepKind::skLandscape)
        return {LandscapeRangeEnd(static_cast<double>(first), true),
                LandscapeRangeEnd(static_cast<double>(last), false)};
    return {ClampedKHz(first), ClampedKHz(last)};
}

double ScoreIF(const TBands& bands, const TScanSettings& settings, double ifMHz) {
    return TIFScorer(bands, settings).Score(ifMHz);
}

void CheckIFRange(const TScanSettings& settings) {
    if (settings.StartIF == 0 || settings.StopIF == 0 || settings.StopIF < settings.StartIF)
        throw TError("Invalid IF range");
}

} // namespace tarnwick
