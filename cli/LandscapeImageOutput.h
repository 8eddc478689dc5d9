#pragma once

#include "engine/Error.h"
#include "render/LandscapeImage.h"
#include "workset/SweepJob.h"

#include <string>

namespace tarnwick {

// Writes the landscape as a PNG or SVG image (the name ends in .png or .svg, either case) as the
// window draws it: spur-free zones shaded, IFs at which the plan does not work hatched, the IF of
// the calculation as a line and the range's 32 best entries marked, the title above it. The file
// is replaced in one step; fails with TError and leaves any previous file whole.
void SaveLandscapeImageFile(const std::string& fileName, const TLandscape& landscape,
                            std::int32_t ifKHz, const TSweepJob& sweep,
                            const TLandscapeTitle& title);

} // namespace tarnwick
