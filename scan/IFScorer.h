#pragma once

#include "engine/BandPlan.h"
#include "engine/RequirementRule.h"
#include "scan/ScanSettings.h"

#include <cstdint>
#include <optional>

namespace tarnwick {

// Scores IFs one after another exactly as ScoreIF does, with the table's requirements for the
// poles and shortfall weightings worked out once for all of them rather than at every IF. Keeps
// references to the bands and settings; one scorer serves one thread.
class TIFScorer {
  public:
    TIFScorer(const TBands& bands, const TScanSettings& settings);

    // The score of the IF (MHz) with the bands as they are limited; fails as ScoreIF does.
    double Score(double ifMHz) const;

    // The score of the IF (kHz) with the bands that take part there (TakesPartAt): what Score
    // gives once the bands are limited at that IF. The bands are copied at the first call, and
    // again when reread is set, so that a change made to them since then counts.
    double ScoreAt(std::int32_t ifKHz, bool reread = false);

  private:
    double ScoreBands(const TBands& bands, double ifMHz) const;

    const TBands& Bands;
    const TScanSettings& Settings;
    std::optional<TRequirementRule> Rule; // the poles and shortfall weightings with a table
    std::optional<TBands> AtIF;           // the bands limited at the IF last scored
};

} // namespace tarnwick
