/*
 * Encodes drawings as PNG or SVG bytes in memory and writes such bytes to a file. The encoders
 * report failure as an empty array, which WriteImageFile turns into a TError before it tries to
 * save, so an encoder's result can be passed straight on.
 */
#include "render/ImageFile.h"
#include "engine/Error.h"

#include "engine/TextConvert.h"
#include "render/LocalName.h"
#include "workset/ResultFiles.h"

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>

#include <string_view>

namespace tarnwick {

void WriteImageFile(const QString& fileName, const QByteArray& bytes) {
    const std::string failure = "Unable to write to " + fileName.toStdString() + ". ";
    if (bytes.isEmpty())
        throw TError(failure + "The image could not be encoded");
    if (const std::error_code error = SaveImageBytes(
            LocalName(fileName),
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        throw TError(failure + error.message());
}

QByteArray PngBytesOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

QByteArray SvgBytesOf(QSize size, const QString& title,
                      const std::function<bool(QPaintDevice& device)>& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    // The generator writes into the buffer through the painter that paint runs, so that painter
    // must have ended before the bytes are returned.
    return paint(svg) ? bytes : QByteArray();
}

} // namespace tarnwick
