#pragma once

#include "engine/QualityScore.h"

#include <QString>

namespace tarnwick {

// A score as the Scan IF window and the landscape's tip show it: three decimals weighted by
// order, a whole number counted, dBc weighted by level.
QString QualityText(double quality, TWeighting weighting, char separator);

} // namespace tarnwick
