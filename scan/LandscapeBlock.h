#pragma once

#include "engine/BandPlan.h"
#include "scan/ScanSettings.h"

#include <cstdint>
#include <span>

namespace tarnwick {

// Scores the consecutive IFs firstIF, firstIF + 1, ... (kHz) into quality, one per element, with
// the orders, view and weighting of the settings (its IF range is not used): each value bit for
// bit what EvaluateIF (ScoreIF with a mixer table or a weighting other than order and count)
// gives for that IF with the bands limited at it, as TIFScorer::ScoreAt scores. Safe to call on
// several threads at once.
void ScoreLandscapeBlock(const TBands& bands, const TScanSettings& settings, std::int32_t firstIF,
                         std::span<double> quality);

} // namespace tarnwick
