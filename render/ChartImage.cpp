/*
 * Draws a band chart as a PNG or SVG image and writes it to a file. SaveChartImage checks the
 * picture first, then PngBytes or SvgBytes paints it through PaintChart, and WriteImageFile gets
 * the finished bytes. ChartImageSize and PaintChart lay out the same header, rows and footer, so a
 * change of height in one must be made in the other. The picture's rows are indices into the
 * bands, so the bands and spurs passed along must belong to that picture.
 */
#include "render/ChartImage.h"
#include "engine/Error.h"

#include "engine/TextConvert.h"
#include "render/ChartAnnotation.h"
#include "render/ChartStyle.h"
#include "render/ImageFile.h"
#include "render/ImageFileType.h"
#include "render/PaintChartRow.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <string>

namespace tarnwick {

namespace {

// Refuses an image too large to be drawn in memory before a pixel of it is allocated.
void CheckPixels(const TChartPicture& picture, int width) {
    const std::int64_t annotation =
        picture.Header ? ChartHeaderHeight + ChartFooterHeight(picture, width) : 0;
    // Counted in 64 bits, so that a huge plan can be measured here before ChartImageSize does the
    // same sum in int.
    const auto rows = static_cast<std::int64_t>(picture.Rows.size());
    const std::int64_t height = rows * ChartRowHeight + annotation;
    if (height * width <= MaxChartImagePixels)
        return;
    // Both divisions round down, so the number named does fit: at width 1000 without a header,
    // 67108864 / 1000 gives 67108 pixel lines and 67108 / 24 gives 2796 rows. The max keeps the
    // count at 0 when the annotation alone uses up the height.
    const std::int64_t rowsThatFit =
        std::max<std::int64_t>(0, (MaxChartImagePixels / width - annotation) / ChartRowHeight);
    throw TError("The chart image would be " + std::to_string(width) + " x " +
                 std::to_string(height) + " pixels, more than the " +
                 std::to_string(MaxChartImagePixels) + " pixels an image may hold; at this width " +
                 std::to_string(rowsThatFit) + " rows fit, this chart has " + std::to_string(rows));
}

// The width comes first because CheckPixels divides by it.
void CheckChart(const TChartPicture& picture, int width) {
    if (width < MinChartImageWidth || width > MaxChartImageWidth)
        throw TError("Chart width must be " + std::to_string(MinChartImageWidth) + " to " +
                     std::to_string(MaxChartImageWidth) + " pixels");
    if (picture.Rows.empty())
        throw TError("No band is both selected and feasible: the chart has no rows");
    CheckPixels(picture, width);
}

// An index outside the plan gives an empty name, which leaves the "Band" cell blank.
QString BandName(const TBands& bands, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= bands.size())
        return {};
    return QString::fromStdString(bands[static_cast<std::size_t>(index)].Name);
}

QByteArray PngBytes(const TChartPicture& picture, const TBands& bands, const TSpurs& spurs,
                    int width, const QFont& font) {
    // A new QImage holds undefined pixels; PaintChart's white fill over the whole size is what
    // sets the background.
    QImage image(ChartImageSize(picture, width), QImage::Format_RGB32);
    if (image.isNull())
        throw TError("Chart image too large");
    {
        // The inner block ends the painter before PngBytesOf reads the image.
        QPainter painter(&image);
        PaintChart(painter, picture, bands, spurs, width, font);
    }
    return PngBytesOf(image);
}

QByteArray SvgBytes(const TChartPicture& picture, const TBands& bands, const TSpurs& spurs,
                    int width, const QFont& font) {
    return SvgBytesOf(ChartImageSize(picture, width), QStringLiteral("Band Chart"),
                      [&](QPaintDevice& device) {
                          // The drawing device comes from SvgBytesOf, so a painter that can't
                          // begin or end on it is reported back through the returned bool.
                          QPainter painter;
                          if (!painter.begin(&device))
                              return false;
                          PaintChart(painter, picture, bands, spurs, width, font);
                          return painter.end();
                      });
}

} // namespace

// Mixer and header start out unset and the birdies empty, so the picture is coloured by order and
// has no annotation until a caller fills them in.
TChartPicture ChartPictureOf(const TBands& bands, TSpurView view) {
    return {ChartRows(bands), ChartValues(bands), view, std::nullopt, std::nullopt};
}

QSize ChartImageSize(const TChartPicture& picture, int width) {
    const int rows = static_cast<int>(picture.Rows.size()) * ChartRowHeight;
    if (!picture.Header)
        return {width, rows};
    return {width, ChartHeaderHeight + rows + ChartFooterHeight(picture, width)};
}

void PaintChart(QPainter& painter, const TChartPicture& picture, const TBands& bands,
                const TSpurs& spurs, int width, const QFont& font) {
    painter.save();
    // Covers the annotation too, so it has to run before the translate below and before anything
    // is drawn.
    painter.fillRect(QRect(QPoint(0, 0), ChartImageSize(picture, width)), Qt::white);
    // The rows alone, without the annotation; the grid further down is bounded by this height.
    const QSize size(width, static_cast<int>(picture.Rows.size()) * ChartRowHeight);
    if (picture.Header) {
        PaintChartHeader(painter, picture.Header.value(), picture.View, width);
        PaintChartFooter(painter, picture, ChartHeaderHeight + size.height(), width);
        // Header and footer are placed in image coordinates, so they are painted before this
        // shift. From here on y = 0 is the top of the first row, with or without a header.
        painter.translate(0, ChartHeaderHeight);
    }
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // The "Band" cell ends one pixel short of the column's width, at the grid line.
    const int textWidth = ChartColumn0Width - 1 - 2 * ChartTextMargin;
    for (std::size_t i = 0; i < picture.Rows.size(); ++i) {
        const std::int32_t index = picture.Rows[i];
        const int top = static_cast<int>(i) * ChartRowHeight;
        painter.setPen(Qt::black);
        // The text box is 56 - 1 - 2 * 3 = 49 pixels wide, and one pixel shorter than the row to
        // leave its bottom line to the grid.
        painter.drawText(QRect(ChartTextMargin, top, textWidth, ChartRowHeight - 1),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(BandName(bands, index), Qt::ElideRight, textWidth));
        const TChartRect row{0, top, width, top + ChartRowHeight};
        // A null mixer pointer has the spurs coloured by order instead of by level.
        PaintChartRow(painter,
                      ChartRowShapes(row, ChartColumn0Width, index, bands, spurs,
                                     picture.Values.ChartSpan, picture.Values.ChartLeadIn,
                                     picture.View, picture.Mixer ? &*picture.Mixer : nullptr));
        // A second pass over the same row, so that the birdie marks lie on top of the spurs.
        PaintChartRow(painter,
                      ChartBirdieShapes(row, ChartColumn0Width, index, bands, picture.Birdies,
                                        picture.Values.ChartSpan, picture.Values.ChartLeadIn));
    }
    // The list draws its grid over the cells: a line under each row and one closing the "Band"
    // column.
    painter.setPen(QColor::fromRgb(ChartGridColor));
    // Each line lies on the last pixel line inside its row: y = 23 for the first row, 47 for the
    // second.
    for (int bottom = ChartRowHeight; bottom <= size.height(); bottom += ChartRowHeight)
        painter.drawLine(0, bottom - 1, width - 1, bottom - 1);
    painter.drawLine(ChartColumn0Width - 1, 0, ChartColumn0Width - 1, size.height() - 1);
    painter.restore();
}

void SaveChartImage(const QString& fileName, const TChartPicture& picture, const TBands& bands,
                    const TSpurs& spurs, int width, const QFont& font) {
    CheckChart(picture, width);
    if (!IsImageName(fileName))
        throw TError("Chart image file name must end in .png or .svg");
    // The bytes are complete before WriteImageFile is called, so an error while drawing leaves the
    // target file untouched.
    WriteImageFile(fileName, IsPng(fileName) ? PngBytes(picture, bands, spurs, width, font)
                                             : SvgBytes(picture, bands, spurs, width, font));
}

} // namespace tarnwick
