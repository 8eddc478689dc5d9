#pragma once

#include "ImageRequest.h"

#include <string>

namespace tarnwick {

// One overload per image kind: draws the request's picture as the window draws it (numbers with
// a point) and replaces the file with it as PNG or SVG, as the name's ending says. Fails with
// TError as the drawing and the writing do. Needs an application object (OffscreenGui.h).

void DrawImage(const std::string& fileName, const TChartImageRequest& request);

void DrawImage(const std::string& fileName, const TLandscapeImageRequest& request);

void DrawImage(const std::string& fileName, const TPairsImageRequest& request);

} // namespace tarnwick
