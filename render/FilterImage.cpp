#include "render/FilterImage.h"
#include "engine/Error.h"

#include "engine/TextConvert.h"
#include "render/ChartAnnotation.h"
#include "render/ImageFile.h"
#include "render/ImageFileType.h"
#include "render/TFilterPlot.h"

#include <QImage>
#include <QPainter>

namespace tarnwick {

namespace {

int HeaderHeight(const TFilterImage& image) {
    return image.Title ? ChartHeaderHeight : 0;
}

QSize PlotSize(const TFilterImage& image) {
    return image.Size - QSize(0, HeaderHeight(image));
}

void CheckImage(const TFilterImage& image) {
    const QSize size = image.Size;
    if (size.width() < 1 || size.height() < 1 || size.width() > MaxFilterImageSide ||
        size.height() > MaxFilterImageSide)
        throw TError("Filter image sides must be 1 to " + std::to_string(MaxFilterImageSide) +
                     " pixels");
    if (PlotSize(image).height() < 1)
        throw TError("A filter image with a header must be more than " +
                     std::to_string(ChartHeaderHeight) + " pixels high");
}

// The header on white above where the plot goes.
void PaintHeader(QPainter& painter, const TFilterImage& image) {
    if (!image.Title)
        return;
    painter.fillRect(QRect(0, 0, image.Size.width(), ChartHeaderHeight), Qt::white);
    PaintChartHeader(painter, image.Title->Header, image.Title->View, image.Size.width());
}

// An unshown plot at its size in the image; the header names all the window's title does.
void ShowPicture(TFilterPlot& plot, const TFilterImage& image) {
    plot.resize(PlotSize(image));
    plot.SetPicture(image.Picture);
}

QByteArray SvgBytes(const TFilterImage& image) {
    TFilterPlot plot;
    ShowPicture(plot, image);
    return SvgBytesOf(image.Size, QStringLiteral("Filters"), [&](QPaintDevice& device) {
        QCPPainter painter;
        if (!painter.begin(&device))
            return false;
        PaintHeader(painter, image);
        painter.translate(0, HeaderHeight(image));
        const QSize plotSize = PlotSize(image);
        plot.toPainter(&painter, plotSize.width(), plotSize.height());
        return painter.end();
    });
}

} // namespace

QImage RenderFilterImage(const TFilterImage& image) {
    CheckImage(image);
    TFilterPlot plot;
    ShowPicture(plot, image);
    const QSize plotSize = PlotSize(image);
    const QImage drawn = plot.toPixmap(plotSize.width(), plotSize.height()).toImage();
    if (!image.Title)
        return drawn;
    QImage whole(image.Size, drawn.format());
    QPainter painter(&whole);
    PaintHeader(painter, image);
    painter.drawImage(0, HeaderHeight(image), drawn);
    return whole;
}

void SaveFilterImage(const QString& fileName, const TFilterImage& image) {
    CheckImage(image);
    if (!IsImageName(fileName))
        throw TError("Filter image file name must end in .png or .svg");
    WriteImageFile(fileName,
                   IsPng(fileName) ? PngBytesOf(RenderFilterImage(image)) : SvgBytes(image));
}

} // namespace tarnwick
