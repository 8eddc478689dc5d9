/*
 * Runs the pairs command as a child process and checks what it writes for a grid of IF1 and IF2
 * values. The text on standard output is the reference for the CSV files, which must match it
 * apart from the header and separators. The PNG and SVG are checked for their marks and captions
 * instead. All runs share one set of base arguments, to which a test adds its own options.
 */
#include "CliRunner.h"
#include "ImageChecks.h"
#include "render/LandscapeStyle.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace tarnwick {
namespace {

using testing::DarkPixelsAtTheTop;
using testing::Holds;
using testing::MapPath;

// Runs `pairs` on upconverter.ifm with its second stage in "IF = RF + LO" over IF2s that put LO2
// below 0 up to IF1 (IF1 44990..45010, IF2 44980..45020), as a user would, writing into a fresh
// folder.
class CliPairsOutput : public ::testing::Test {
  protected:
    // In this scheme LO2 = IF2 - IF1, so the grid runs from 44980 - 45010 = -30 kHz to 45020 -
    // 44990 = 30 kHz and holds pairs of both kinds. Each call returns a new list that the caller
    // may extend.
    QStringList Args() const {
        return {QStringLiteral("pairs"),      QString::fromStdString(MapPath("upconverter.ifm")),
                QStringLiteral("--scheme2"),  QStringLiteral("3"),
                QStringLiteral("--from"),     QStringLiteral("44990"),
                QStringLiteral("--to"),       QStringLiteral("45010"),
                QStringLiteral("--if2-from"), QStringLiteral("44980"),
                QStringLiteral("--if2-to"),   QStringLiteral("45020")};
    }

    // The exit code comes back through status, because the return value carries the standard
    // output.
    QByteArray Run(const QStringList& args, int& status) {
        QProcess process;
        process.start(QStringLiteral(TARNWICK_CLI_EXE), args);
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.readAllStandardError(), QByteArray());
        status = process.exitCode();
        return process.readAllStandardOutput();
    }

    // With --output the program must print nothing, so the array returned is empty when the check
    // holds.
    QByteArray Write(const QString& name, int& status) {
        const QByteArray out =
            Run(Args() << QStringLiteral("--output") << dir.filePath(name), status);
        EXPECT_EQ(out, QByteArray());
        return out;
    }

    // The file holds the text output as CSV: under its header line, commas for the tabs.
    void ExpectCsvOf(const QByteArray& text, const QString& name) {
        // A failed ASSERT_ leaves only this helper; the calling test goes on.
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray expected = "IF1_kHz,IF2_kHz,Quality,Feasible\n" + text;
        // The header has no tabs, so this changes only the separators of the text.
        expected.replace('\t', ',');
        EXPECT_EQ(file.readAll(), expected);
    }

    QTemporaryDir dir;
};

TEST_F(CliPairsOutput, CsvHoldsTheTextOutputUnderItsHeader) {
    int status = -1;
    const QByteArray text = Run(Args(), status);
    ASSERT_EQ(status, 0);
    Write(QStringLiteral("pairs.CSV"), status);
    ASSERT_EQ(status, 0);
    ExpectCsvOf(text, QStringLiteral("pairs.CSV"));
    // 21 values of IF1 (44990..45010) times 41 of IF2 (44980..45020) make 861 lines, each ended by
    // a newline.
    EXPECT_EQ(text.count('\n'), 21 * 41);
    // Feasible is the last cell, so a tab, the digit and a newline match it alone. IF2 equal to
    // IF1 gives LO2 = 0 and counts as 0.
    EXPECT_TRUE(text.contains("\t0\n")); // LO2 at or below 0
    EXPECT_TRUE(text.contains("\t1\n"));
}

TEST_F(CliPairsOutput, CsvOfTheBestPairsIsInTheirOrder) {
    int status = -1;
    const QByteArray text = Run(Args() << QStringLiteral("--best") << QStringLiteral("7"), status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(text.count('\n'), 7);
    EXPECT_FALSE(text.contains("\t0\n")); // the pairs where the chain works first
    // Repeats the run with the same options plus a file, so the CSV must keep both the choice and
    // the order of the seven printed pairs.
    Run(Args() << QStringLiteral("--best") << QStringLiteral("7") << QStringLiteral("--output")
               << dir.filePath(QStringLiteral("best.csv")),
        status);
    ASSERT_EQ(status, 0);
    ExpectCsvOf(text, QStringLiteral("best.csv"));
}

TEST_F(CliPairsOutput, PngHatchesThePairsWithoutSecondLOUnderTheHeader) {
    int status = -1;
    Write(QStringLiteral("pairs.png"), status);
    ASSERT_EQ(status, 0);
    const QImage image(dir.filePath(QStringLiteral("pairs.png")));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1000, 500));
    // The hatch must appear because part of this grid has LO2 at or below 0.
    EXPECT_TRUE(Holds(image, LandscapeHatchColor));
    EXPECT_GT(DarkPixelsAtTheTop(image), 100); // the header's text
}

TEST_F(CliPairsOutput, SvgNamesTheMapAndBothRanges) {
    int status = -1;
    Write(QStringLiteral("pairs.svg"), status);
    ASSERT_EQ(status, 0);
    QFile file(dir.filePath(QStringLiteral("pairs.svg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("upconverter.ifm"));
    EXPECT_TRUE(svg.contains("44990 ... 45010 kHz"));
    EXPECT_TRUE(svg.contains("IF2: 44980 ... 45020 kHz"));
}

} // namespace
} // namespace tarnwick
