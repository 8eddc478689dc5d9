#include "LandscapeBlock.h"

#include "QualityScore.h"

namespace tarnwick {

void ScoreLandscapeBlock(const TBands& bands, const TScanSettings& settings, std::int32_t firstIF,
                         std::span<double> quality) {
    for (std::size_t i = 0; i < quality.size(); ++i) {
        const auto ifKHz = static_cast<std::int32_t>(firstIF + static_cast<std::int64_t>(i));
        quality[i] = EvaluateIF(bands, settings.MaxOrderRX, ifKHz / 1000.0, settings.MaxOrderTX,
                                settings.CheckRX, settings.CheckTX, settings.WeightByOrder);
    }
}

} // namespace tarnwick
