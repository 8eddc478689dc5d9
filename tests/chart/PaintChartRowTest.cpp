/*
 * Paints short lists of chart shapes on a white 40 x 20 image and reads single pixels back to pin
 * down which ones they cover. Painted does the drawing, and Rgb gives the value a pixel is
 * compared with, so the painting tests lean on ChartColor, which has a test of its own.
 */
#include "render/PaintChartRow.h"
#include "render/ChartStyle.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

constexpr QRgb White = 0xFFFFFFFF;

QImage Painted(const TChartShapes& shapes) {
    // In this format pixel() gives alpha 0xFF, so White and the opaque colours from Rgb can be
    // compared with it directly.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(White);
    QPainter painter(&image);
    PaintChartRow(painter, shapes);
    return image;
}

QRgb Rgb(std::int32_t colorWord) {
    return ChartColor(colorWord).rgb();
}

TEST(ChartColor, SplitsTheColourWordIntoRedGreenBlue) {
    EXPECT_EQ(ChartColor(BandColor), QColor(115, 195, 255));
    EXPECT_EQ(ChartColor(RxOrderColor(3)), QColor(255, 60, 60));
}

TEST(PaintChartRow, RectangleCoversLeftAndTopButNotRightAndBottom) {
    // The far edges are exclusive: 5..10 by 2..8 fills columns 5..9 and rows 2..7.
    const QImage image = Painted({ChartRectangle(5, 2, 10, 8, BandColor)});
    EXPECT_EQ(image.pixel(5, 2), Rgb(BandColor));
    EXPECT_EQ(image.pixel(9, 7), Rgb(BandColor));
    EXPECT_EQ(image.pixel(4, 5), White);
    EXPECT_EQ(image.pixel(10, 5), White);
    EXPECT_EQ(image.pixel(7, 1), White);
    EXPECT_EQ(image.pixel(7, 8), White);
}

TEST(PaintChartRow, EmptyAndInvertedRectanglesPaintNothing) {
    const QImage image =
        Painted({ChartRectangle(5, 2, 5, 8, BandColor), ChartRectangle(10, 2, 5, 8, BandColor),
                 ChartRectangle(5, 8, 10, 2, BandColor)});
    // The whole image is scanned, since a rectangle painted with its edges swapped back would show
    // up in columns 5..9.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            ASSERT_EQ(image.pixel(x, y), White) << x << "," << y;
}

TEST(PaintChartRow, LaterShapesPaintOverEarlierOnes) {
    const QImage image =
        Painted({ChartRectangle(0, 0, 40, 20, GuardColor), ChartRectangle(10, 0, 30, 20, BandColor),
                 ChartLine(20, 0, 20, RxOrderColor(1), 3)});
    EXPECT_EQ(image.pixel(5, 10), Rgb(GuardColor));
    EXPECT_EQ(image.pixel(12, 10), Rgb(BandColor));
    EXPECT_EQ(image.pixel(20, 10), Rgb(RxOrderColor(1)));
}

struct LineCase {
    const char* name;
    std::int32_t penWidth;
};

class PaintChartLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(PaintChartLine, IsSolidFromTopToBottomAndAsWideAsItsPen) {
    const std::int32_t color = RxOrderColor(6);
    const QImage image = Painted({ChartLine(20, 3, 15, color, GetParam().penWidth)});
    // The ends are checked loosely: rows 3..14 must be painted and rows 1 and 17 clear, while rows
    // 2, 15 and 16 are left open.
    for (int y = 3; y < 15; ++y)
        ASSERT_EQ(image.pixel(20, y), Rgb(color)) << y;
    int covered = 0;
    for (int x = 0; x < image.width(); ++x)
        covered += image.pixel(x, 9) == Rgb(color) ? 1 : 0;
    EXPECT_EQ(covered, GetParam().penWidth);
    EXPECT_EQ(image.pixel(20, 1), White);
    EXPECT_EQ(image.pixel(20, 17), White);
}

INSTANTIATE_TEST_SUITE_P(Pens, PaintChartLine,
                         ::testing::Values(LineCase{"Thick", 3}, LineCase{"Thin", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarnwick
