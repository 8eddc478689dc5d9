#pragma once

#include "BandPlan.h"
#include "RequirementRule.h"
#include "ScanSettings.h"

#include <optional>

namespace tarnwick {

// Scores IFs one after another exactly as ScoreIF does, with the table's requirements for the
// poles and shortfall weightings worked out once for all of them rather than at every IF. Keeps
// references to the bands and settings; one scorer serves one thread.
class TIFScorer {
  public:
    TIFScorer(const TBands& bands, const TScanSettings& settings);

    // The score of the IF (MHz); fails as ScoreIF does.
    double Score(double ifMHz) const;

  private:
    const TBands& Bands;
    const TScanSettings& Settings;
    std::optional<TRequirementRule> Rule; // the poles and shortfall weightings with a table
};

} // namespace tarnwick
