#include "ChartImage.h"
#include "ChartStyle.h"
#include "ChartTestData.h"
#include "TextConvert.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace tarnwick {
namespace {

using testing::WorkedExamplePlan;
using testing::WorkedExampleSpurs;

QRgb Rgb(std::int32_t colorWord) {
    return ChartColor(colorWord).rgb();
}

class ChartImageFile : public ::testing::Test {
  protected:
    QString Save(const QString& name, int width = 657) {
        const QString path = Folder.filePath(name);
        SaveChartImage(path, ChartPictureOf(WorkedExamplePlan(), TSpurView::svBoth),
                       WorkedExamplePlan(), WorkedExampleSpurs(), width);
        return path;
    }

    QTemporaryDir Folder;
};

TEST_F(ChartImageFile, WorkedExamplePngShowsTheTenMetreRowInItsColours) {
    const QImage image(Save("chart.png"));
    ASSERT_EQ(image.size(), QSize(657, 9 * 24));
    // 10 m is the ninth row: y 192..215, upper half to 201, lower half from 206, and the grid
    // line at 215 drawn over the bars as the list draws it.
    const int top = 8 * 24, mid = top + 12, bottom = top + 22;
    struct Pixel {
        int x, y;
        std::int32_t color;
    };
    const Pixel expected[] = {
        {57, mid, GuardColor},           {203, mid, GuardColor},
        {204, mid, BandColor},           {500, mid, BandColor},
        {501, mid, GuardColor},          {656, mid, GuardColor},
        {448, top, BandColor},           {449, top, RxOrderColor(3)},
        {656, top + 9, RxOrderColor(3)}, {449, top + 11, BandColor},
        {449, bottom, TxOrderColor(3)},  {656, top + 14, TxOrderColor(3)},
        {449, top + 13, BandColor},      {476, top, RxOrderColor(15)},
        {476, mid, RxOrderColor(15)},    {476, bottom, RxOrderColor(15)},
    };
    for (const Pixel& p : expected)
        EXPECT_EQ(image.pixel(p.x, p.y), Rgb(p.color)) << "at " << p.x << "," << p.y;
    // The guard bar starts right of the "Band" column and its grid line.
    EXPECT_EQ(image.pixel(55, mid), ChartGridColor);
    EXPECT_EQ(image.pixel(56, mid), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(300, top + 23), ChartGridColor);
}

TEST_F(ChartImageFile, BandNameIsWrittenInTheBandColumn) {
    const QImage image(Save("chart.png"));
    int dark = 0;
    for (int x = 0; x < 56; ++x)
        for (int y = 8 * 24; y < 9 * 24; ++y)
            dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 10);
}

TEST_F(ChartImageFile, SvgHasTheImageSizeAndDrawsTheBars) {
    QSvgRenderer svg(Save("chart.SVG"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 657, 216));
    QImage image(657, 216, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    EXPECT_EQ(image.pixel(350, 8 * 24 + 12), Rgb(BandColor));
    EXPECT_EQ(image.pixel(600, 8 * 24 + 4), Rgb(RxOrderColor(3)));
    EXPECT_EQ(image.pixel(600, 8 * 24 + 20), Rgb(TxOrderColor(3)));
}

TEST_F(ChartImageFile, ReplacesAnExistingFile) {
    Save("chart.png", 300);
    EXPECT_EQ(QImage(Save("chart.png", 400)).width(), 400);
}

std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const TError& e) {
        return e.what();
    }
    return "no failure";
}

struct FailureCase {
    const char* name;
    const char* fileName;
    int width;
    bool noRows;
    const char* message;
};

class ChartImageFailure : public ChartImageFile,
                          public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ChartImageFailure, IsReportedAndLeavesNoFile) {
    const FailureCase& c = GetParam();
    TBands bands = WorkedExamplePlan();
    if (c.noRows)
        for (TBand& b : bands)
            b.Selected = false;
    const QString path = Folder.filePath(c.fileName);
    std::string message = c.message;
    if (message == "Unable to write to ")
        message += path.toStdString();
    EXPECT_EQ(FailureOf([&] {
                  SaveChartImage(path, ChartPictureOf(bands, TSpurView::svBoth), bands,
                                 WorkedExampleSpurs(), c.width);
              }),
              message);
    EXPECT_FALSE(QFile::exists(path));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChartImageFailure,
    ::testing::Values(
        FailureCase{"ZeroWidth", "a.png", 0, false, "Chart width must be 1 to 16384 pixels"},
        FailureCase{"TooWide", "a.png", 16385, false, "Chart width must be 1 to 16384 pixels"},
        FailureCase{"NoRows", "a.png", 657, true,
                    "No band is both selected and feasible: the chart has no rows"},
        FailureCase{"OtherFormat", "a.jpg", 657, false,
                    "Chart image file name must end in .png or .svg"},
        FailureCase{"MissingFolder", "missing/a.png", 657, false, "Unable to write to "},
        FailureCase{"MissingFolderSvg", "missing/a.svg", 657, false, "Unable to write to "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChartImage, NarrowImageHasNoDrawingAreaButKeepsItsRows) {
    const TChartPicture picture = ChartPictureOf(WorkedExamplePlan(), TSpurView::svBoth);
    QImage image(ChartImageSize(picture, 40), QImage::Format_RGB32);
    QPainter painter(&image);
    PaintChart(painter, picture, WorkedExamplePlan(), WorkedExampleSpurs(), 40);
    painter.end();
    EXPECT_EQ(image.size(), QSize(40, 216));
    // Names and grid are grey; band and spur colours are not.
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 216; ++y) {
            const QRgb p = image.pixel(x, y);
            ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
        }
}

} // namespace
} // namespace tarnwick
