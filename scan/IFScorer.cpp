/*
 * Scores single IFs, choosing the engine function by the weighting and the mixer table in the
 * settings. The constructor works out the requirement rule once, and ScoreBands uses it for each
 * IF. Score takes the caller's bands as they stand, while ScoreAt works on a copy of its own.
 */
#include "scan/IFScorer.h"

#include "engine/FilterRequirements.h"
#include "engine/PositiveLO.h"
#include "engine/QualityScore.h"

namespace tarnwick {

TIFScorer::TIFScorer(const TBands& bands, const TScanSettings& settings)
    : Bands(bands), Settings(settings) {
    // Decided only here: a weighting or table changed in the settings later does not rebuild the
    // rule.
    if ((settings.WeightByPoles || settings.WeightByShortfall) && settings.Mixer)
        Rule.emplace(*settings.Mixer, settings.Targets);
}

double TIFScorer::Score(double ifMHz) const {
    return ScoreBands(Bands, ifMHz);
}

double TIFScorer::ScoreAt(std::int32_t ifKHz, bool reread) {
    if (!AtIF || reread)
        AtIF = Bands;
    // The copy still holds the limits of the IF scored before, so they are set anew before each
    // scoring.
    LimitAtIF(*AtIF, ifKHz);
    return ScoreBands(*AtIF, ifKHz / 1000.0);
}

double TIFScorer::ScoreBands(const TBands& bands, double ifMHz) const {
    const TMixer* mixer = Settings.Mixer ? &*Settings.Mixer : nullptr;
    if (Settings.WeightByPoles || Settings.WeightByShortfall) {
        const TRequirementSettings requirements{
            ifMHz, Settings.MaxOrderRX, Settings.MaxOrderTX, Settings.CheckRX, Settings.CheckTX,
            mixer, Settings.Targets};
        // Without a table the single-call forms fail with their messages.
        if (!Rule)
            return Settings.WeightByShortfall ? FilterShortfallScore(bands, requirements)
                                              : FilterPolesScore(bands, requirements);
        // Shortfall takes precedence when both weightings are set.
        return Settings.WeightByShortfall ? FilterShortfallScore(bands, requirements, *Rule)
                                          : FilterPolesScore(bands, requirements, *Rule);
    }
    if (!mixer && !Settings.WeightByLevel)
        return EvaluateIF(bands, Settings.MaxOrderRX, ifMHz, Settings.MaxOrderTX, Settings.CheckRX,
                          Settings.CheckTX, Settings.WeightByOrder);
    return EvaluateIFWith(bands, Settings.MaxOrderRX, ifMHz, Settings.MaxOrderTX, Settings.CheckRX,
                          Settings.CheckTX, Settings.Weighting(), mixer);
}

} // namespace tarnwick
