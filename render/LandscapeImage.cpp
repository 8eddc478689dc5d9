#include "LandscapeImage.h"

#include "ImageFile.h"
#include "ImageFileType.h"
#include "TLandscapePlot.h"
#include "TextConvert.h"

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>

namespace tarnwick {

namespace {

void CheckImage(const TLandscapeImage& image) {
    const QSize size = image.Size;
    if (size.width() < 1 || size.height() < 1 || size.width() > MaxLandscapeImageSide ||
        size.height() > MaxLandscapeImageSide)
        throw TError("Landscape image sides must be 1 to " + std::to_string(MaxLandscapeImageSide) +
                     " pixels");
    if (!image.Values || image.Values->Quality.empty())
        throw TError("The landscape has no values to draw");
}

QByteArray PngBytes(const TLandscapeImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!RenderLandscape(image).save(&buffer, "PNG"))
        return {};
    return bytes;
}

QByteArray SvgBytes(const TLandscapeImage& image) {
    TLandscapePlot plot;
    ShowLandscape(plot, image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(image.Size);
    svg.setViewBox(QRect(QPoint(0, 0), image.Size));
    svg.setTitle(QStringLiteral("IF Landscape"));
    QCPPainter painter;
    if (!painter.begin(&svg))
        return {};
    plot.toPainter(&painter, image.Size.width(), image.Size.height());
    if (!painter.end())
        return {};
    return bytes;
}

} // namespace

void ShowLandscape(TLandscapePlot& plot, const TLandscapeImage& image) {
    plot.resize(image.Size);
    plot.SetValues(image.Values);
    plot.SetMarks(image.Marks);
    plot.ShowRange(image.FirstIF, image.LastIF);
}

QImage RenderLandscape(const TLandscapeImage& image) {
    CheckImage(image);
    TLandscapePlot plot;
    ShowLandscape(plot, image);
    return plot.toPixmap(image.Size.width(), image.Size.height()).toImage();
}

void SaveLandscapeImage(const QString& fileName, const TLandscapeImage& image) {
    CheckImage(image);
    if (!IsImageName(fileName))
        throw TError("Landscape image file name must end in .png or .svg");
    WriteImageFile(fileName, IsPng(fileName) ? PngBytes(image) : SvgBytes(image));
}

} // namespace tarnwick
