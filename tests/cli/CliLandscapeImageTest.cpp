#include "CliRunner.h"
#include "render/LandscapeStyle.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::MapPath;

// Runs `landscape` on two-bands.ifm (its IF 12000 kHz; spur-free 3000..3599 and 4001..9999, the
// plan working below 10000 kHz) as a user would, writing the image into a fresh folder.
class CliLandscapeImage : public ::testing::Test {
  protected:
    int Write(const QString& name) {
        QProcess process;
        process.start(QStringLiteral(TARNWICK_CLI_EXE),
                      {QStringLiteral("landscape"),
                       QString::fromStdString(MapPath("two-bands.ifm")), QStringLiteral("--from"),
                       QStringLiteral("3000"), QStringLiteral("--to"), QStringLiteral("14000"),
                       QStringLiteral("--output"), dir.filePath(name)});
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.readAllStandardOutput(), QByteArray());
        EXPECT_EQ(process.readAllStandardError(), QByteArray());
        return process.exitCode();
    }

    QTemporaryDir dir;
};

bool Holds(const QImage& image, const QColor& color) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == color.rgb())
                return true;
        }
    }
    return false;
}

TEST_F(CliLandscapeImage, PngShowsZonesFailingIFsAndTheIFLine) {
    ASSERT_EQ(Write(QStringLiteral("landscape.png")), 0);
    const QImage image(dir.filePath(QStringLiteral("landscape.png")));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(800, 400));
    EXPECT_TRUE(Holds(image, LandscapeZoneColor));
    EXPECT_TRUE(Holds(image, LandscapeHatchColor));
    EXPECT_TRUE(Holds(image, LandscapeIFColor));
    int dark = 0; // the title's text on the top line
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(dark, 100);
}

TEST_F(CliLandscapeImage, SvgIsAnSvgDocument) {
    ASSERT_EQ(Write(QStringLiteral("landscape.SVG")), 0);
    QFile file(dir.filePath(QStringLiteral("landscape.SVG")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("two-bands.ifm"));
    EXPECT_TRUE(svg.contains("3000 ... 14000 kHz"));
}

} // namespace
} // namespace tarnwick
