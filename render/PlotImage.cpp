/*
 * Puts a laid-out plot and its optional header into one image, as a bitmap or as SVG. Both paths
 * take the plot's size from PlotSizeIn and start the plot where the header ends, so the two
 * formats share one layout. Neither rendering nor saving checks the frame, so CheckPlotFrame has
 * to run before them.
 */
#include "render/PlotImage.h"

#include "engine/Error.h"
#include "render/ChartAnnotation.h"
#include "render/ImageFile.h"
#include "render/ImageFileType.h"

#include <QImage>
#include <QPainter>
#include <qcustomplot.h>

#include <cctype>

namespace tarnwick {

namespace {

int HeaderHeight(const std::optional<TPlotTitle>& title) {
    return title ? ChartHeaderHeight : 0;
}

// The kind's name at the start of a message.
std::string Capitalised(std::string kind) {
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
    if (!kind.empty())
        kind[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(kind[0])));
    return kind;
}

// The header on white above where the plot goes.
void PaintHeader(QPainter& painter, const TPlotFrame& frame) {
    if (!frame.Title)
        return;
    painter.fillRect(QRect(0, 0, frame.Size.width(), ChartHeaderHeight), Qt::white);
    PaintChartHeader(painter, frame.Title->Header, frame.Title->View, frame.Size.width());
}

QByteArray SvgBytes(QCustomPlot& plot, const TPlotFrame& frame) {
    return SvgBytesOf(frame.Size, frame.SvgTitle, [&](QPaintDevice& device) {
        QCPPainter painter;
        if (!painter.begin(&device))
            return false;
        PaintHeader(painter, frame);
        // The header is painted at the origin first; the shift then moves only the plot below it.
        painter.translate(0, HeaderHeight(frame.Title));
        const QSize plotSize = PlotSizeIn(frame.Size, frame.Title);
        plot.toPainter(&painter, plotSize.width(), plotSize.height());
        return painter.end();
    });
}

} // namespace

QSize PlotSizeIn(QSize size, const std::optional<TPlotTitle>& title) {
    return size - QSize(0, HeaderHeight(title));
}

void CheckPlotFrame(const TPlotFrame& frame) {
    const QSize size = frame.Size;
    if (size.width() < 1 || size.height() < 1 || size.width() > MaxPlotImageSide ||
        size.height() > MaxPlotImageSide)
        throw TError(Capitalised(frame.Kind) + " image sides must be 1 to " +
                     std::to_string(MaxPlotImageSide) + " pixels");
    // A header of 24 pixels leaves nothing of a height of 24 and one row of 25.
    if (PlotSizeIn(size, frame.Title).height() < 1)
        throw TError("A " + frame.Kind + " image with a header must be more than " +
                     std::to_string(ChartHeaderHeight) + " pixels high");
    if (!frame.HasValues)
        throw TError("The " + frame.Kind + " has no values to draw");
}

QImage RenderPlotImage(QCustomPlot& plot, const TPlotFrame& frame) {
    const QSize plotSize = PlotSizeIn(frame.Size, frame.Title);
    const QImage drawn = plot.toPixmap(plotSize.width(), plotSize.height()).toImage();
    if (!frame.Title)
        return drawn;
    // A new QImage holds uninitialised pixels; the header's white fill and the plot below it
    // together cover them all.
    QImage whole(frame.Size, drawn.format());
    QPainter painter(&whole);
    PaintHeader(painter, frame);
    painter.drawImage(0, HeaderHeight(frame.Title), drawn);
    return whole;
}

void SavePlotImage(const QString& fileName, QCustomPlot& plot, const TPlotFrame& frame) {
    // Past this check, a name that is not PNG can only be SVG.
    if (!IsImageName(fileName))
        throw TError(Capitalised(frame.Kind) + " image file name must end in .png or .svg");
    // The bytes are complete before WriteImageFile is called, so an exception while drawing leaves
    // the file untouched.
    WriteImageFile(fileName, IsPng(fileName) ? PngBytesOf(RenderPlotImage(plot, frame))
                                             : SvgBytes(plot, frame));
}

} // namespace tarnwick
