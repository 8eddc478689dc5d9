#pragma once

#include "engine/Error.h"
#include "render/FilterPicture.h"
#include "render/PlotImage.h"
#include "render/TFilterPlot.h"

#include <QSize>
#include <QString>

#include <optional>

class QImage;

namespace tarnwick {

// A saved graph's size unless another is chosen: the same picture whatever the window's size.
inline constexpr QSize DefaultFilterImageSize(1000, 500);

// What a filter image names above its plot, the header naming the band and the targets.
using TFilterImageTitle = TPlotTitle;

// A filter image: the picture, its header line (none: the plot alone) and the whole image's size.
struct TFilterImage {
    TFilterPicture Picture;
    std::optional<TFilterImageTitle> Title;
    QSize Size = DefaultFilterImageSize;
    // The legend's words and the frequency axis, as the graph on screen has them.
    TFilterPlot::TWords Words{};
    bool LinearAxis = false;
    // The SVG drawing's title: the page the graph is drawn on.
    QString SvgTitle = QStringLiteral("Filters");
};

// The graph drawn as the window's page draws it with numbers with a point, below the header
// line. Fails with TError on a side outside 1..MaxPlotImageSide or no room for the plot below
// the header. Needs a QApplication.
QImage RenderFilterImage(const TFilterImage& image);

// Writes the image as PNG or SVG, chosen by the file name's ending (either case); the file is
// replaced in one step, and a failed save leaves any previous file whole. Fails with TError as
// RenderFilterImage, on another ending, or "Unable to write to <name>. <reason>"
// (SavePlotImage). Needs a QApplication.
void SaveFilterImage(const QString& fileName, const TFilterImage& image);

} // namespace tarnwick
