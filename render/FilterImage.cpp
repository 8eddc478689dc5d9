#include "FilterImage.h"

#include "ImageFile.h"
#include "ImageFileType.h"
#include "TFilterPlot.h"
#include "TextConvert.h"

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>

namespace tarnwick {

namespace {

QByteArray PngBytes(TFilterPlot& plot, QSize size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!plot.toPixmap(size.width(), size.height()).toImage().save(&buffer, "PNG"))
        return {};
    return bytes;
}

QByteArray SvgBytes(TFilterPlot& plot, QSize size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Filters"));
    QCPPainter painter;
    if (!painter.begin(&svg))
        return {};
    plot.toPainter(&painter, size.width(), size.height());
    if (!painter.end())
        return {};
    return bytes;
}

} // namespace

void SaveFilterImage(const QString& fileName, const TFilterPicture& picture, QSize size) {
    if (size.width() < 1 || size.height() < 1 || size.width() > MaxFilterImageSide ||
        size.height() > MaxFilterImageSide)
        throw TError("Filter image sides must be 1 to " + std::to_string(MaxFilterImageSide) +
                     " pixels");
    if (!IsImageName(fileName))
        throw TError("Filter image file name must end in .png or .svg");
    TFilterPlot plot;
    plot.resize(size);
    plot.SetPicture(picture);
    WriteImageFile(fileName, IsPng(fileName) ? PngBytes(plot, size) : SvgBytes(plot, size));
}

} // namespace tarnwick
