/*
 * Runs the chart command and checks what it leaves behind: exact pixels for PNG, text and
 * attributes for SVG, status and messages where it must fail. The fixture starts the real
 * executable in a temporary folder made anew for each test. Run returns what the process gave
 * back, Write adds the output file and demands a silent success, and Chart loads the result as an
 * image. The tests of failing runs call Run directly, or QProcess where a shell has to set a limit
 * first. Bad options go through RunCliWith, since there is no image to read.
 */
#include "CliRunner.h"
#include "engine/BandChart.h"
#include "render/ChartAnnotation.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::MapPath;
using testing::RunCliWith;

// Red is in the low byte: 0xFFC373 gives red 0x73 = 115, green 0xC3 = 195 and blue 0xFF = 255. It
// is worked out here without ChartColor, so a wrong split there would show.
QRgb Rgb(std::int32_t colorWord) {
    return qRgb(colorWord & 0xFF, (colorWord >> 8) & 0xFF, (colorWord >> 16) & 0xFF);
}

// Runs the executable as a user would, in a fresh folder that the test can read the image from.
class CliChart : public ::testing::Test {
  protected:
    struct TRun {
        int Status = -1;
        QByteArray Out;
        QByteArray Err;
    };

    // Takes the arguments by value because it puts the command's name in front of them. A process
    // still running after 30 s fails the expectation and is killed when QProcess is destroyed.
    TRun Run(QStringList args) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        args.prepend(QStringLiteral("chart"));
        process.start(QStringLiteral(TARNWICK_CLI_EXE), args);
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // Runs quietly and successfully.
    void Write(QStringList args, const QString& name) {
        args << QStringLiteral("--output") << Path(name);
        const TRun run = Run(args);
        EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
        EXPECT_EQ(run.Out, QByteArray());
        EXPECT_EQ(run.Err, QByteArray());
    }

    // A second chart in one test needs a name of its own, or it overwrites the first. A file that
    // cannot be decoded gives a null image, which then fails the checks of size or pixels.
    QImage Chart(const QStringList& args, const QString& name = QStringLiteral("chart.png")) {
        Write(args, name);
        return QImage(Path(name));
    }

    QTemporaryDir dir;
};

// 10 m is the ninth row of the built-in plan: y 192..215, midline 204, grid line at 215.
constexpr int Top = 192, Mid = 204, Bottom = 214;

TEST_F(CliChart, WorkedExampleAt657PixelsShowsTheTenMetreRow) {
    const QImage image = Chart({"--width", "657"});
    ASSERT_EQ(image.size(), QSize(657, 9 * 24));
    EXPECT_EQ(image.pixel(57, Mid), Rgb(GuardColor));  // guard bar from 57 ...
    EXPECT_EQ(image.pixel(656, Mid), Rgb(GuardColor)); // ... to 657
    EXPECT_EQ(image.pixel(204, Mid), Rgb(BandColor));  // band bar from 204 ...
    EXPECT_EQ(image.pixel(500, Mid), Rgb(BandColor));  // ... to 501
    EXPECT_EQ(image.pixel(501, Mid), Rgb(GuardColor));
    // Columns 448 and 449 together fix the left edge of the spur bars; one pixel of drift in the
    // scaling fails one of the two.
    EXPECT_EQ(image.pixel(448, Top), Rgb(BandColor));
    EXPECT_EQ(image.pixel(449, Top), Rgb(RxOrderColor(3)));    // receive bar, upper half
    EXPECT_EQ(image.pixel(449, Bottom), Rgb(TxOrderColor(3))); // transmit bar, lower half
    EXPECT_EQ(image.pixel(476, Top), Rgb(RxOrderColor(15)));   // receive mark over both
    EXPECT_EQ(image.pixel(476, Bottom), Rgb(RxOrderColor(15)));
}

// With a mixer table the spurs take the colour of their level, as in the window.
TEST_F(CliChart, MixerTableColoursTheSpursByLevel) {
    const QImage image =
        Chart({"--mixer", QString::fromStdString(MapPath("published.csv")), "--width", "657"});
    EXPECT_EQ(image.pixel(500, Mid), Rgb(BandColor));
    // These are the columns of the worked example. 2*LO-RF is the order 3 spur there (2 + 1) and
    // 9*LO-6*RF the order 15 one (9 + 6); only the colouring differs.
    EXPECT_EQ(image.pixel(449, Top), Rgb(LevelColor(-35))); // 2*LO-RF: R(1, 2) = 35 dB
    EXPECT_EQ(image.pixel(449, Bottom), Rgb(LevelColor(-35)));
    EXPECT_EQ(image.pixel(476, Top), Rgb(LevelColor(-100))); // 9*LO-6*RF: beyond the table
}

TEST_F(CliChart, DefaultWidthIs657) {
    EXPECT_EQ(Chart({}).width(), 657);
}

TEST_F(CliChart, ViewChoosesTheHalves) {
    const QImage rx = Chart({"--view", "rx"}, QStringLiteral("rx.png"));
    // Column 600 lies in the guard range, beyond the band's end at 501, so the half without spurs
    // shows the guard colour.
    EXPECT_EQ(rx.pixel(600, Top), Rgb(RxOrderColor(3)));
    EXPECT_EQ(rx.pixel(600, Bottom), Rgb(GuardColor));
    const QImage tx = Chart({"--view", "tx"}, QStringLiteral("tx.png"));
    EXPECT_EQ(tx.pixel(600, Top), Rgb(GuardColor));
    EXPECT_EQ(tx.pixel(600, Bottom), Rgb(TxOrderColor(3)));
    EXPECT_EQ(tx.pixel(476, Top), Rgb(BandColor)); // no receive marks in the TX view
}

TEST_F(CliChart, MapGivesTheSameImageAsTheBuiltInPlan) {
    Chart({});
    Chart({QString::fromStdString(MapPath("builtin.ifm"))}, QStringLiteral("map.png"));
    QFile builtIn(Path(QStringLiteral("chart.png"))), map(Path(QStringLiteral("map.png")));
    ASSERT_TRUE(builtIn.open(QIODevice::ReadOnly));
    ASSERT_TRUE(map.open(QIODevice::ReadOnly));
    // Whole files are compared, not just pixels, so the encoded output has to be repeatable too.
    EXPECT_EQ(builtIn.readAll(), map.readAll());
}

TEST_F(CliChart, WritesSvg) {
    Write({"--width", "800"}, QStringLiteral("chart.svg"));
    QFile file(Path(QStringLiteral("chart.svg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    ASSERT_TRUE(svg.readNextStartElement());
    EXPECT_EQ(svg.name(), QStringLiteral("svg"));
    // The height follows from the plan, not from an option: 9 rows * 24 = 216.
    EXPECT_EQ(svg.attributes().value("viewBox"), QStringLiteral("0 0 800 216"));
}

QString FileText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The header names the map without its folder and the settings in use: the map's own, and
// the options' where given.
TEST_F(CliChart, AnnotateNamesTheMapAndSettingsAndAddsScaleAndLegend) {
    const QString map = QString::fromStdString(MapPath("other-settings.ifm"));
    Write({map, "--annotate", "--tx-order", "6"}, QStringLiteral("map.svg"));
    const QString svg = FileText(Path(QStringLiteral("map.svg")));
    // The angle brackets tie each text to a whole SVG element, so a longer label would not match,
    // and a greater-than sign inside a label appears escaped. RX 5 comes from the map, while TX 6
    // is the option and brings in the legend entry for orders above 5.
    for (const char* text :
         {">Map: other-settings.ifm   IF: 10700 kHz   Orders: RX 5, TX 6   View: RX+TX   Gap: "
          "25 kHz<",
          ">kHz from each band's lower edge<", ">0<", ">guard range<", ">band<", ">RX order 5<",
          ">TX order &gt;5<"})
        EXPECT_TRUE(svg.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(svg.contains("RX order &gt;5")); // RX order 5 is the highest asked for

    Write({"--annotate", "--view", "tx", "--if", "9000"}, QStringLiteral("builtin.svg"));
    const QString builtIn = FileText(Path(QStringLiteral("builtin.svg")));
    EXPECT_TRUE(builtIn.contains(
        ">Map: (built-in plan)   IF: 9000 kHz   Orders: RX 15, TX 7   View: TX   Gap: 3 %<"));
    // The search is case-sensitive and the header writes "Orders: RX 15", so only a legend entry
    // for receive spurs could match.
    EXPECT_FALSE(builtIn.contains("RX order"));
}

// Annotation only adds above and below: the rows are the plain image's, pixel for pixel.
TEST_F(CliChart, AnnotatedRowsAreThePlainImage) {
    const QImage plain = Chart({"--width", "800"});
    const QImage annotated =
        Chart({"--width", "800", "--annotate"}, QStringLiteral("annotated.png"));
    // Has to hold before the copy below: QImage fills whatever a copy takes from outside the image
    // with blank pixels, which would hide the real cause of a mismatch.
    ASSERT_GT(annotated.height(), ChartHeaderHeight + plain.height());
    EXPECT_EQ(annotated.copy(0, ChartHeaderHeight, 800, plain.height()), plain);
    // Counts pixels of one order's colour below the rows only, as the rows may use that colour
    // too. At least 144 of them are needed, the area of a 12 x 12 swatch.
    int legendSwatch = 0;
    for (int y = ChartHeaderHeight + plain.height(); y < annotated.height(); ++y)
        for (int x = 0; x < 800; ++x)
            legendSwatch += annotated.pixel(x, y) == Rgb(TxOrderColor(1)) ? 1 : 0;
    EXPECT_GE(legendSwatch, 12 * 12);
}

TEST_F(CliChart, ChartWithoutRowsFailsWithStatusOne) {
    // The only band has Selected=0 and so gets no row, although Count is 1.
    const testing::TTempMap map("[Main]\r\nIF_Freq=8867\r\nCount=1\r\n[Band_1]\r\nName=off\r\n"
                                "FMin=1800\r\nFMax=2000\r\nSelected=0\r\nTransform=1\r\n");
    const TRun run =
        Run({QString::fromStdString(map.Path()), QStringLiteral("--output"), Path("a.png")});
    EXPECT_EQ(run.Status, ExitBadData);
    EXPECT_TRUE(run.Err.contains("the chart has no rows")) << run.Err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("a.png")));
}

TEST_F(CliChart, UnwritableFileFailsWithStatusOne) {
    const QString file = Path(QStringLiteral("missing/a.png"));
    const TRun run = Run({QStringLiteral("--output"), file});
    EXPECT_EQ(run.Status, ExitBadData);
    EXPECT_EQ(run.Err.toStdString(), "tarnwick-cli: Unable to write to " + file.toStdString() +
                                         ". No such file or directory\n");
}

// A plan of 20,000 ticked bands would be a 480,000 px high image: refused before a pixel of it
// is allocated.
TEST_F(CliChart, ImageTooLargeIsRefusedNamingTheLimit) {
    // A row takes 657 * 24 = 15768 pixels. 4256 rows need 67108608, just within 67108864, and 4257
    // would need 67124376; 20000 rows give the height 480000 in the message.
    std::string text = "[Main]\r\nCount=20000\r\n";
    for (int n = 1; n <= 20000; ++n)
        text += "[Band_" + std::to_string(n) +
                "]\r\nFMin=1800\r\nFMax=2000\r\nSelected=-1\r\nTransform=1\r\n";
    const testing::TTempMap map(text);
    const TRun run =
        Run({QString::fromStdString(map.Path()), QStringLiteral("--output"), Path("big.png")});
    EXPECT_EQ(run.Status, ExitBadData);
    EXPECT_EQ(run.Err.toStdString(),
              "tarnwick-cli: The chart image would be 657 x 480000 pixels, more than the 67108864 "
              "pixels an image may hold; at this width 4256 rows fit, this chart has 20000\n");
    EXPECT_FALSE(QFile::exists(Path("big.png")));
}

// A file-size limit of 2 KB stands in for a full disk: the write fails part way through.
TEST_F(CliChart, ImageCutShortFailsKeepsTheOldFileAndLeavesNoPart) {
    for (const char* name : {"old.png", "old.svg"}) {
        const QString file = Path(QString::fromLatin1(name));
        {
            // The inner block closes the file, and so flushes its text, before the command runs.
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old image");
        }
        QProcess process;
        process.setWorkingDirectory(dir.path());
        // Going over the limit normally kills a process with SIGXFSZ. The trap ignores that
        // signal, and exec passes this on, so the write returns an error the command can report.
        // The first argument after the script becomes $0, here the executable, and the rest become
        // its arguments.
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("trap '' XFSZ; ulimit -f 4; exec \"$0\" \"$@\""),
                       QStringLiteral(TARNWICK_CLI_EXE), QStringLiteral("chart"),
                       QStringLiteral("--annotate"), QStringLiteral("--output"), file});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), ExitBadData) << name;
        EXPECT_EQ(process.readAllStandardError().toStdString(),
                  "tarnwick-cli: Unable to write to " + file.toStdString() + ". File too large\n");
        QFile kept(file);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("old image")) << name;
        // One file means the old image alone: a partly written one under another name would raise
        // the count.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << name;
        // Leaves the folder empty for the next name, whose count must be 1 again.
        QFile::remove(file);
    }
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class CliChartUsage : public ::testing::TestWithParam<UsageCase> {};

// The message is looked for as a part of the error text, so the width cases need only name the
// option at fault.
TEST_P(CliChartUsage, IsRejectedBeforeAnythingIsWritten) {
    std::vector<std::string> args{"chart"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const auto result = RunCliWith(args);
    EXPECT_EQ(result.Status, ExitBadUsage);
    EXPECT_NE(result.Err.find(GetParam().message), std::string::npos) << result.Err;
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation. "png" without a dot shows that the ending is checked as an extension, not as the
// last three letters.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliChartUsage,
    ::testing::Values(
        UsageCase{"NoOutput", {}, "--output is required"},
        UsageCase{"OtherImageKind", {"--output", "a.gif"}, "'a.gif' must end in .png or .svg"},
        UsageCase{"NoExtension", {"--output", "png"}, "must end in .png or .svg"},
        UsageCase{"ZeroWidth", {"--output", "a.png", "--width", "0"}, "--width"},
        UsageCase{"TooWide", {"--output", "a.png", "--width", "16385"}, "--width"},
        UsageCase{"WordAsWidth", {"--output", "a.png", "--width", "wide"}, "--width"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tarnwick
