#pragma once

#include "engine/BandPlan.h"
#include "render/ChartHeader.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>
#include <string>

class QCustomPlot;

namespace tarnwick {

inline constexpr int MaxPlotImageSide = 16384;

// What a landscape or filter image names above its plot: ChartHeaderText(Header, View).
struct TPlotTitle {
    TChartHeader Header;
    TSpurView View = TSpurView::svBoth;
};

// How a plot image is framed: the whole image's size, the header line above the plot (none: the
// plot alone), what the image is called in messages ("landscape"), the SVG drawing's title and
// whether there is anything to draw.
struct TPlotFrame {
    QSize Size;
    std::optional<TPlotTitle> Title;
    std::string Kind;
    QString SvgTitle;
    bool HasValues = true;
};

// The plot's size in the image: all of it, less the header's line.
QSize PlotSizeIn(QSize size, const std::optional<TPlotTitle>& title);

// Fails with TError "<Kind> image sides must be 1 to 16384 pixels", "A <kind> image with a
// header must be more than 24 pixels high" or "The <kind> has no values to draw".
void CheckPlotFrame(const TPlotFrame& frame);

// The plot, laid out at PlotSizeIn the frame, drawn below the frame's header line on white.
QImage RenderPlotImage(QCustomPlot& plot, const TPlotFrame& frame);

// Writes the plot below its header as PNG or SVG, chosen by the file name's ending (either case);
// the file is replaced in one step, and a failed save leaves any previous file whole. Fails with
// TError "<Kind> image file name must end in .png or .svg" or "Unable to write to <name>.
// <reason>" (WriteImageFile). The frame is checked beforehand.
void SavePlotImage(const QString& fileName, QCustomPlot& plot, const TPlotFrame& frame);

// The image of a new, unshown plot that show(plot, image) lays out, the frame checked first
// (CheckPlotFrame): RenderPlotImage and SavePlotImage for each kind of plot image.
template <class TPlot, class TImage>
QImage RenderNewPlot(const TPlotFrame& frame, const TImage& image,
                     void (*show)(TPlot&, const TImage&)) {
    CheckPlotFrame(frame);
    TPlot plot;
    show(plot, image);
    return RenderPlotImage(plot, frame);
}

template <class TPlot, class TImage>
void SaveNewPlot(const QString& fileName, const TPlotFrame& frame, const TImage& image,
                 void (*show)(TPlot&, const TImage&)) {
    CheckPlotFrame(frame);
    TPlot plot;
    show(plot, image);
    SavePlotImage(fileName, plot, frame);
}

} // namespace tarnwick
