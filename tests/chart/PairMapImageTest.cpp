/*
 * Draws a small synthetic pair map and checks its colours, hatching, mark and refusals. Picture
 * supplies the same input to the saved file, the rendered image and the plot held by the fixture.
 * The plot is laid out at the image's size, so the tests can ask it where a pair lies and then
 * look at that pixel in the image.
 */
#include "render/PairMapImage.h"
#include "render/LandscapeStyle.h"
#include "render/TPairMapPlot.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace tarnwick {
namespace {

// IF1 1000..1100 and IF2 400..420: the score grows with IF1, the plan fails below IF2 405, and
// the main window's pair is (1050, 410).
TPairMapImage Picture() {
    auto grid = std::make_shared<TPairMapValues>();
    grid->FirstIF1 = 1000;
    grid->FirstIF2 = 400;
    grid->IF1Count = 101;
    grid->IF2Count = 21;
    for (std::int32_t i1 = 0; i1 < grid->IF1Count; ++i1) {
        // IF2 runs fastest, so pair (i1, i2) is at index i1 * 21 + i2, and both vectors end up
        // with 101 * 21 = 2121 entries.
        for (std::int32_t i2 = 0; i2 < grid->IF2Count; ++i2) {
            grid->Quality.push_back(i1 / 10.0);
            grid->Feasible.push_back(i2 >= 5 ? 1 : 0);
        }
    }
    TPairMapImage image;
    image.Values = grid;
    image.Mark = std::pair{1050, 410};
    image.FirstIF1 = 1000;
    image.LastIF1 = 1100;
    image.FirstIF2 = 400;
    image.LastIF2 = 420;
    image.ScoreLabel = QStringLiteral("Score (sum of 1/order)");
    image.Size = {1000, 500};
    return image;
}

class PairMapImageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ShowPairMap(Plot, Picture());
        Plot.toPixmap(1000, 500); // lays the plot out as the image is laid out
    }

    // Gives the pixel of a pair, which holds for an image only while that image and Plot share one
    // size, here 1000 x 500.
    QPoint At(double if1, double if2) const {
        return {static_cast<int>(std::lround(Plot.xAxis->coordToPixel(if1))),
                static_cast<int>(std::lround(Plot.yAxis->coordToPixel(if2)))};
    }

    QTemporaryDir Dir;
    TPairMapPlot Plot;
};

TEST_F(PairMapImageTest, ColoursRunWithTheScoreAndInfeasiblePairsAreHatched) {
    const QString path = Dir.filePath(QStringLiteral("pairs.png"));
    SavePairMapImage(path, Picture());
    const QImage image(path);
    ASSERT_EQ(image.size(), QSize(1000, 500));
    const auto colour = [&](double if1, double if2) { return QColor(image.pixel(At(if1, if2))); };
    // The expected colour comes from the plot's own gradient and range, so a change of palette
    // does not break the test.
    const auto scaled = [&](double score) {
        return QColor(Plot.Map->gradient().color(score, Plot.Map->dataRange()));
    };
    // IF1 1002 is i1 = 2 and scores 2 / 10.0 = 0.2; 1098 scores 9.8. IF2 415 is well inside the
    // feasible part.
    EXPECT_EQ(colour(1002, 415), scaled(0.2));
    EXPECT_EQ(colour(1098, 415), scaled(9.8));
    // Below IF2 405 the ground of the hatching or its lines, whatever the score.
    for (double if1 : {1002.0, 1030.0, 1098.0}) {
        const QColor hatched = colour(if1, 402);
        EXPECT_TRUE(hatched == LandscapeInfeasibleColor || hatched == LandscapeHatchColor) << if1;
    }
    // The scale spans the pairs at which the plan works.
    EXPECT_DOUBLE_EQ(Plot.Map->dataRange().lower, 0);
    // The last column, i1 = 100, scores 10.
    EXPECT_DOUBLE_EQ(Plot.Map->dataRange().upper, 10);
    EXPECT_EQ(Plot.Scale->axis()->label(), "Score (sum of 1/order)");
}

TEST_F(PairMapImageTest, TheMainWindowsPairIsMarkedInRed) {
    const QImage image = RenderPairMap(Picture());
    const QPoint centre = At(1050, 410);
    // The circle's right edge, 5 pixels from its centre.
    bool red = false;
    // One pixel either way allows for the rounding in At.
    for (int dx = 4; dx <= 6; ++dx)
        red = red || QColor(image.pixel(centre + QPoint(dx, 0))) == LandscapeIFColor;
    EXPECT_TRUE(red);
}

TEST_F(PairMapImageTest, PixelsGiveTheNearestPair) {
    // At rounds to whole pixels, so the way back has to round to the nearest pair too, not cut
    // off.
    const QPoint at = At(1037, 411);
    EXPECT_EQ(Plot.IF1At(at.x()), 1037);
    EXPECT_EQ(Plot.IF2At(at.y()), 411);
}

TEST(PairMapImageFailure, NoValuesAndBadNamesAreRefused) {
    TPairMapImage image = Picture();
    const QTemporaryDir dir;
    // The values are still there, so only the file name can be the cause.
    EXPECT_THROW(SavePairMapImage(dir.filePath(QStringLiteral("pairs.jpg")), image), TError);
    image.Values.reset();
    EXPECT_THROW(RenderPairMap(image), TError);
    // Caught by hand because the message matters as well; the name is now a good one, which leaves
    // the missing values as the cause.
    try {
        SavePairMapImage(dir.filePath(QStringLiteral("pairs.png")), image);
        ADD_FAILURE() << "a map without values was saved";
    } catch (const TError& e) {
        EXPECT_STREQ(e.what(), "The pair map has no values to draw");
    }
}

} // namespace
} // namespace tarnwick
