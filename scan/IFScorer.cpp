#include "IFScorer.h"

#include "FilterRequirements.h"
#include "QualityScore.h"

namespace tarnwick {

TIFScorer::TIFScorer(const TBands& bands, const TScanSettings& settings)
    : Bands(bands), Settings(settings) {
    if ((settings.WeightByPoles || settings.WeightByShortfall) && settings.Mixer)
        Rule.emplace(*settings.Mixer, settings.Targets);
}

double TIFScorer::Score(double ifMHz) const {
    const TMixer* mixer = Settings.Mixer ? &*Settings.Mixer : nullptr;
    if (Settings.WeightByPoles || Settings.WeightByShortfall) {
        const TRequirementSettings requirements{
            ifMHz, Settings.MaxOrderRX, Settings.MaxOrderTX, Settings.CheckRX, Settings.CheckTX,
            mixer, Settings.Targets};
        // Without a table the single-call forms fail with their messages.
        if (!Rule)
            return Settings.WeightByShortfall ? FilterShortfallScore(Bands, requirements)
                                              : FilterPolesScore(Bands, requirements);
        return Settings.WeightByShortfall ? FilterShortfallScore(Bands, requirements, *Rule)
                                          : FilterPolesScore(Bands, requirements, *Rule);
    }
    if (!mixer && !Settings.WeightByLevel)
        return EvaluateIF(Bands, Settings.MaxOrderRX, ifMHz, Settings.MaxOrderTX, Settings.CheckRX,
                          Settings.CheckTX, Settings.WeightByOrder);
    return EvaluateIFWith(Bands, Settings.MaxOrderRX, ifMHz, Settings.MaxOrderTX, Settings.CheckRX,
                          Settings.CheckTX, Settings.Weighting(), mixer);
}

} // namespace tarnwick
