#pragma once

#include "engine/FilterRequirements.h"

#include <QString>

#include <optional>
#include <vector>

namespace tarnwick {

// The band list's "Filter" cell: "misses band" when the filter loses too much on its own band,
// "met", the worst margin with one decimal and "dB" when the filter falls short, or empty without
// a verdict (no filter on the band, no table).
QString FilterVerdictText(const std::optional<TFilterVerdict>& verdict, char separator);

// Those cells for every band of a plan of `bands` bands, from its requirements; bands the
// requirements do not list (not selected, not feasible) get an empty cell.
std::vector<QString> FilterVerdictTexts(const TFilterRequirements& requirements, std::size_t bands,
                                        char separator);

} // namespace tarnwick
