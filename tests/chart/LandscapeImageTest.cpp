#include "render/LandscapeImage.h"
#include "engine/Error.h"
#include "render/ChartAnnotation.h"
#include "render/LandscapeStyle.h"
#include "render/TLandscapePlot.h"

#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace tarnwick {
namespace {

// IFs 1000..2000 scoring 5, with a spur-free zone 1300..1400 (score 0), the plan failing at
// 1700..1800, the IF at 1500 and one ranked range over the zone.
TLandscapeImage Picture() {
    auto values = std::make_shared<TLandscape>();
    values->FirstIF = 1000;
    values->Quality.assign(1001, 5.0);
    values->Feasible.assign(1001, 1);
    for (int i = 300; i <= 400; ++i)
        values->Quality[static_cast<std::size_t>(i)] = 0;
    for (int i = 700; i <= 800; ++i)
        values->Feasible[static_cast<std::size_t>(i)] = 0;
    values->Zones = {{1300, 1400}};
    TLandscapeImage image;
    image.Values = values;
    image.Marks.CurrentIF = 1500;
    image.Marks.BestRanges = {{1300, 1400}};
    image.FirstIF = 1000;
    image.LastIF = 2000;
    image.Size = {800, 400};
    return image;
}

class LandscapeImageFile : public ::testing::Test {
  protected:
    void SetUp() override {
        ShowLandscape(Plot, Picture());
        Plot.toPixmap(800, 400); // lays the plot out as the image is laid out
        Area = Plot.axisRect()->rect();
    }

    int X(double ifKHz) const {
        return static_cast<int>(std::lround(Plot.xAxis->coordToPixel(ifKHz)));
    }
    int Middle() const { return Area.center().y(); }

    QTemporaryDir Dir;
    TLandscapePlot Plot;
    QRect Area;
};

TEST_F(LandscapeImageFile, PngShowsZoneShadingHatchingAndTheIFLineWhereTheValuesPutThem) {
    const QString path = Dir.filePath(QStringLiteral("landscape.png"));
    SaveLandscapeImage(path, Picture());
    const QImage image(path);
    ASSERT_EQ(image.size(), QSize(800, 400));
    const auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };
    // The curve's one-pixel line, within a pixel of where its score maps.
    const auto curveAt = [&](int x, double score) {
        const int y = static_cast<int>(std::lround(Plot.yAxis->coordToPixel(score)));
        return at(x, y - 1) == LandscapeCurveColor || at(x, y) == LandscapeCurveColor ||
               at(x, y + 1) == LandscapeCurveColor;
    };

    // The zone is shaded from its first IF to its last, and not beyond.
    EXPECT_EQ(at(X(1310), Middle()), LandscapeZoneColor);
    EXPECT_EQ(at(X(1390), Middle()), LandscapeZoneColor);
    EXPECT_EQ(at(X(1280), Middle()), QColor(Qt::white));
    EXPECT_EQ(at(X(1420), Middle()), QColor(Qt::white));
    // The IF line.
    EXPECT_EQ(at(X(1500), Middle()), LandscapeIFColor);
    EXPECT_EQ(at(X(1500), Area.top() + 20), LandscapeIFColor);
    EXPECT_NE(at(X(1500) + 4, Middle()), LandscapeIFColor);
    // The ranked range's bar along the top of the zone.
    EXPECT_EQ(at(X(1350), Area.top() + 1), LandscapeBestColor);
    // Hatching: ground and lines inside the failing stretch, neither outside it.
    int ground = 0, lines = 0;
    for (int x = X(1720); x < X(1780); ++x) {
        const QColor c = at(x, Middle());
        ground += c == LandscapeInfeasibleColor;
        lines += c == LandscapeHatchColor;
    }
    EXPECT_GT(ground, 0);
    EXPECT_GT(lines, 0);
    for (int x = X(1810); x < X(1900); ++x)
        ASSERT_EQ(at(x, Middle()), QColor(Qt::white)) << x;
    // The curve: score 5 outside the zone, 0 inside it.
    EXPECT_TRUE(curveAt(X(1100), 5));
    EXPECT_TRUE(curveAt(X(1350), 0));
    EXPECT_FALSE(curveAt(X(1350), 5));
}

// Some 230 wheel notches zoom the IF axis out to +-1e25 kHz: the landscape shrinks to the middle
// column, yet the value axis still fits its highest score and a pointer at either side of the
// plot names an IF beyond that side of every IF.
TEST_F(LandscapeImageFile, AxisZoomedFarOutStillFindsTheIFs) {
    Plot.xAxis->setRange(-1e25, 1e25);
    const QImage image = Plot.toPixmap(800, 400).toImage();
    ASSERT_EQ(image.size(), QSize(800, 400));
    EXPECT_DOUBLE_EQ(Plot.yAxis->range().upper, 5 * 1.15);
    EXPECT_LT(Plot.IFAt(Area.left()), std::numeric_limits<std::int32_t>::min());
    EXPECT_GT(Plot.IFAt(Area.right()), std::numeric_limits<std::int32_t>::max());
}

TEST_F(LandscapeImageFile, SvgIsAnImageOfTheSameSize) {
    const QString path = Dir.filePath(QStringLiteral("landscape.SVG"));
    SaveLandscapeImage(path, Picture());
    QSvgRenderer svg(path);
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 800, 400));
}

TEST_F(LandscapeImageFile, RefusedSaveLeavesThePreviousFileWhole) {
    const QString path = Dir.filePath(QStringLiteral("landscape.png"));
    SaveLandscapeImage(path, Picture());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    TLandscapeImage empty = Picture();
    empty.Values = std::make_shared<TLandscape>();
    try {
        SaveLandscapeImage(path, empty);
        ADD_FAILURE() << "a landscape without values was saved";
    } catch (const TError& e) {
        EXPECT_STREQ(e.what(), "The landscape has no values to draw");
    }
    EXPECT_THROW(SaveLandscapeImage(Dir.filePath(QStringLiteral("landscape.jpg")), Picture()),
                 TError);
    EXPECT_THROW(SaveLandscapeImage(Dir.filePath(QStringLiteral("no/such/folder.png")), Picture()),
                 TError);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// The title names the plan and what scored it, from the settings the values were computed with.
TEST(LandscapeTitle, NamesTheMapFileTheScoresSettingsAndTheLimitsOfTheBands) {
    TScanSettings scored;
    scored.StartIF = 8367;
    scored.StopIF = 9367;
    scored.MaxOrderRX = 21;
    scored.MaxOrderTX = 9;
    scored.CheckRX = false;
    scored.WeightByOrder = false;
    const TLandscapeTitle title =
        LandscapeTitle(QStringLiteral("/home/op/maps/field-day.ifm"), scored, 8867, 50, gmKHz);
    EXPECT_EQ(title.View, TSpurView::svTX);
    EXPECT_EQ(ChartHeaderText(title.Header, title.View),
              "Map: field-day.ifm   IF: 8367 ... 9367 kHz   Orders: RX 21, TX 9   View: TX   "
              "Weight by: Count   Gap: 50 kHz");
    EXPECT_EQ(ChartHeaderText(LandscapeTitle({}, {}, 8867, 3, gmPercent).Header, TSpurView::svBoth)
                  .left(26),
              "Map: (built-in plan)   IF:");
}

// With a title the image keeps its size: the title's line on top, the plot drawn below it as an
// image of the rest would show it.
TEST_F(LandscapeImageFile, TitledPngHasTheTitleLineAboveThePlot) {
    TLandscapeImage titled = Picture();
    titled.Title =
        LandscapeTitle(QStringLiteral("field-day.ifm"), TScanSettings{}, 1500, 3, gmPercent);
    const QString path = Dir.filePath(QStringLiteral("titled.png"));
    SaveLandscapeImage(path, titled);
    const QImage image(path);
    ASSERT_EQ(image.size(), QSize(800, 400));
    TLandscapeImage plain = Picture();
    plain.Size = {800, 400 - ChartHeaderHeight};
    const QImage below = RenderLandscape(plain).convertToFormat(image.format());
    EXPECT_EQ(image.copy(0, ChartHeaderHeight, 800, 400 - ChartHeaderHeight), below);
    int dark = 0;
    for (int y = 0; y < ChartHeaderHeight; ++y) {
        for (int x = 0; x < 800; ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(dark, 100); // the title's text

    TLandscapeImage tooLow = titled;
    tooLow.Size = {800, ChartHeaderHeight};
    EXPECT_THROW(SaveLandscapeImage(path, tooLow), TError);
}

TEST_F(LandscapeImageFile, TitledSvgNamesThePlan) {
    TLandscapeImage titled = Picture();
    titled.Title =
        LandscapeTitle(QStringLiteral("field-day.ifm"), TScanSettings{}, 1500, 3, gmPercent);
    const QString path = Dir.filePath(QStringLiteral("titled.svg"));
    SaveLandscapeImage(path, titled);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("field-day.ifm")) << svg.left(2000).toStdString();
    EXPECT_TRUE(svg.contains("Weight by: Order"));
}

} // namespace
} // namespace tarnwick
