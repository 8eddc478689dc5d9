#include "ScanSettings.h"

#include "IFScorer.h"
#include "TextConvert.h"

#include <algorithm>
#include <limits>

namespace tarnwick {

namespace {

std::int32_t ClampedKHz(std::int64_t kHz) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        kHz, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::pair<std::int32_t, std::int32_t> SweepRangeAround(std::int32_t ifKHz) {
    return {ClampedKHz(std::int64_t{ifKHz} - DefaultHalfRange),
            ClampedKHz(std::int64_t{ifKHz} + DefaultHalfRange)};
}

double ScoreIF(const TBands& bands, const TScanSettings& settings, double ifMHz) {
    return TIFScorer(bands, settings).Score(ifMHz);
}

void CheckIFRange(const TScanSettings& settings) {
    if (settings.StartIF == 0 || settings.StopIF == 0 || settings.StopIF < settings.StartIF)
        throw TError("Invalid IF range");
}

} // namespace tarnwick
