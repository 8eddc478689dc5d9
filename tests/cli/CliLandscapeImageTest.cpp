/*
 * Starts the built command-line program as a child process and inspects the picture it leaves on
 * disk. The fixture's helper runs one export and hands back the exit code, which each test asserts
 * to be 0 before it opens the file. The PNG is judged by colours and size, the SVG by the text
 * inside it.
 */
#include "CliRunner.h"
#include "ImageChecks.h"
#include "render/LandscapeStyle.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::DarkPixelsAtTheTop;
using testing::Holds;
using testing::MapPath;

// Runs `landscape` on two-bands.ifm (its IF 12000 kHz; spur-free 3000..3599 and 4001..9999, the
// plan working below 10000 kHz) as a user would, writing the image into a fresh folder.
class CliLandscapeImage : public ::testing::Test {
  protected:
    // The checks here are EXPECT_ because gtest's ASSERT_ macros can't be used in a function that
    // returns a value.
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

    // Removed with its contents when the fixture is destroyed; gtest builds a new fixture for each
    // test.
    QTemporaryDir dir;
};

TEST_F(CliLandscapeImage, PngShowsZonesFailingIFsAndTheIFLine) {
    ASSERT_EQ(Write(QStringLiteral("landscape.png")), 0);
    const QImage image(dir.filePath(QStringLiteral("landscape.png")));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(800, 400));
    // The range 3000..14000 takes in all three colours: zones such as 4001..9999, failing IFs from
    // 10000 up, and the IF line at 12000.
    EXPECT_TRUE(Holds(image, LandscapeZoneColor));
    EXPECT_TRUE(Holds(image, LandscapeHatchColor));
    EXPECT_TRUE(Holds(image, LandscapeIFColor));
    EXPECT_GT(DarkPixelsAtTheTop(image), 100); // the title's text
}

TEST_F(CliLandscapeImage, SvgIsAnSvgDocument) {
    // The upper-case suffix checks that the format is chosen without regard to case.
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
