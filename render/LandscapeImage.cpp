#include "render/LandscapeImage.h"
#include "engine/Error.h"

#include "engine/TextConvert.h"
#include "render/ChartAnnotation.h"
#include "render/ImageFile.h"
#include "render/ImageFileType.h"
#include "render/TLandscapePlot.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace tarnwick {

namespace {

void CheckImage(const TLandscapeImage& image) {
    const QSize size = image.Size;
    if (size.width() < 1 || size.height() < 1 || size.width() > MaxLandscapeImageSide ||
        size.height() > MaxLandscapeImageSide)
        throw TError("Landscape image sides must be 1 to " + std::to_string(MaxLandscapeImageSide) +
                     " pixels");
    if (LandscapePlotSize(image).height() < 1)
        throw TError("A landscape image with a header must be more than " +
                     std::to_string(ChartHeaderHeight) + " pixels high");
    if (!image.Values || image.Values->Quality.empty())
        throw TError("The landscape has no values to draw");
}

int HeaderHeight(const TLandscapeImage& image) {
    return image.Title ? ChartHeaderHeight : 0;
}

// The header on white above where the plot goes.
void PaintHeader(QPainter& painter, const TLandscapeImage& image) {
    if (!image.Title)
        return;
    painter.fillRect(QRect(0, 0, image.Size.width(), ChartHeaderHeight), Qt::white);
    PaintChartHeader(painter, image.Title->Header, image.Title->View, image.Size.width());
}

QByteArray SvgBytes(const TLandscapeImage& image) {
    TLandscapePlot plot;
    ShowLandscape(plot, image);
    return SvgBytesOf(image.Size, QStringLiteral("IF Landscape"), [&](QPaintDevice& device) {
        QCPPainter painter;
        if (!painter.begin(&device))
            return false;
        PaintHeader(painter, image);
        painter.translate(0, HeaderHeight(image));
        const QSize plotSize = LandscapePlotSize(image);
        plot.toPainter(&painter, plotSize.width(), plotSize.height());
        return painter.end();
    });
}

} // namespace

TLandscapeTitle LandscapeTitle(const QString& mapFile, const TScanSettings& scored,
                               std::int32_t ifKHz, std::int32_t gap, std::int32_t gapMode) {
    TLandscapeTitle title;
    title.Header = {QFileInfo(mapFile).fileName(),
                    QString::number(ifKHz),
                    scored.MaxOrderRX,
                    scored.MaxOrderTX,
                    QString::number(gap),
                    gapMode};
    title.Header.IFRange = std::pair{scored.StartIF, scored.StopIF};
    title.Header.Weighting = scored.Weighting();
    if (!scored.CheckTX)
        title.View = TSpurView::svRX;
    else if (!scored.CheckRX)
        title.View = TSpurView::svTX;
    return title;
}

QSize LandscapePlotSize(const TLandscapeImage& image) {
    return image.Size - QSize(0, HeaderHeight(image));
}

void ShowLandscape(TLandscapePlot& plot, const TLandscapeImage& image) {
    plot.resize(LandscapePlotSize(image));
    plot.SetValues(image.Values);
    plot.SetMarks(image.Marks);
    if (image.Title && image.Title->Header.Weighting)
        plot.SetWeighting(*image.Title->Header.Weighting);
    plot.ShowRange(image.FirstIF, image.LastIF);
}

QImage RenderLandscape(const TLandscapeImage& image) {
    CheckImage(image);
    TLandscapePlot plot;
    ShowLandscape(plot, image);
    const QSize plotSize = LandscapePlotSize(image);
    const QImage drawn = plot.toPixmap(plotSize.width(), plotSize.height()).toImage();
    if (!image.Title)
        return drawn;
    QImage whole(image.Size, drawn.format());
    QPainter painter(&whole);
    PaintHeader(painter, image);
    painter.drawImage(0, HeaderHeight(image), drawn);
    return whole;
}

void SaveLandscapeImage(const QString& fileName, const TLandscapeImage& image) {
    CheckImage(image);
    if (!IsImageName(fileName))
        throw TError("Landscape image file name must end in .png or .svg");
    WriteImageFile(fileName,
                   IsPng(fileName) ? PngBytesOf(RenderLandscape(image)) : SvgBytes(image));
}

} // namespace tarnwick
