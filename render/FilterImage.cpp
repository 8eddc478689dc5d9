#include "FilterImage.h"

#include "ImageFile.h"
#include "ImageFileType.h"
#include "TFilterPlot.h"
#include "TextConvert.h"

#include <QImage>

namespace tarnwick {

namespace {

QByteArray SvgBytes(TFilterPlot& plot, QSize size) {
    return SvgBytesOf(size, QStringLiteral("Filters"), [&](QPaintDevice& device) {
        QCPPainter painter;
        if (!painter.begin(&device))
            return false;
        plot.toPainter(&painter, size.width(), size.height());
        return painter.end();
    });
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
    WriteImageFile(fileName, IsPng(fileName)
                                 ? PngBytesOf(plot.toPixmap(size.width(), size.height()).toImage())
                                 : SvgBytes(plot, size));
}

} // namespace tarnwick
