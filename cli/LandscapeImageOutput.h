#pragma once

#include "Calculation.h"
#include "Landscape.h"

#include <string>

namespace tarnwick {

// Writes the landscape as a PNG or SVG image (the name ends in .png or .svg); fails with TError.
void SaveLandscapeImageFile(const std::string& fileName, const TLandscape& landscape,
                            const TCalculation& calculation, const TScanSettings& settings);

} // namespace tarnwick
