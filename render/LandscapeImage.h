#pragma once

#include "engine/Error.h"
#include "render/LandscapePicture.h"
#include "render/PlotImage.h"
#include "scan/ScanSettings.h"

#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class QImage;

namespace tarnwick {

class TLandscapePlot;

// What a landscape image names above its plot: its range and weighting among the rest.
using TLandscapeTitle = TPlotTitle;

// The title of the plan of the map file (named without its folder; empty for the built-in
// plan) scored with `scored` (its range, orders, view and weighting), its bands limited for the
// IF and gap (with its unit).
TLandscapeTitle LandscapeTitle(const QString& mapFile, const TScanSettings& scored,
                               std::int32_t ifKHz, std::int32_t gap, std::int32_t gapMode);

// A landscape image: the values, the marks over them and the IFs shown (kHz).
struct TLandscapeImage {
    std::shared_ptr<const TLandscape> Values;
    TLandscapeMarks Marks;
    std::int32_t FirstIF = 0;
    std::int32_t LastIF = 0;
    QSize Size{800, 400}; // of the whole image
    // When set, a line above the plot, which takes the height below it.
    std::optional<TLandscapeTitle> Title;
};

// Lays an unshown plot out at its size in the image and shows the image's values, marks and IFs.
void ShowLandscape(TLandscapePlot& plot, const TLandscapeImage& image);

// The landscape drawn as the window's page draws it, numbers with a point. Needs a QApplication.
QImage RenderLandscape(const TLandscapeImage& image);

// Writes the landscape as PNG or SVG, chosen by the file name's ending (either case); the file
// is replaced in one step, and a failed save leaves any previous file whole. Fails with TError
// on a side outside 1..MaxPlotImageSide (or no room for the plot below the header), no values,
// another ending, or "Unable to write to <name>. <reason>" (SavePlotImage). Needs a QApplication.
void SaveLandscapeImage(const QString& fileName, const TLandscapeImage& image);

} // namespace tarnwick
