/*
 * Checks chart pictures by exact pixels, by the text inside SVG files and by error messages, all
 * on the worked example's plan and spurs. The ChartImageFile fixture saves into a temporary folder
 * and the tests read the result back through Qt, so size, drawing and encoding are checked
 * together. A plain picture holds nothing but its 24 px rows; one that Annotated has given a
 * header also gets a scale and a legend. Other tests call the header and legend functions
 * directly, where text widths come from font metrics. Those and the text drawing need a
 * QGuiApplication to exist before the tests run.
 */
#include "render/ChartImage.h"
#include "ChartTestData.h"
#include "engine/Error.h"
#include "render/ChartAnnotation.h"
#include "render/ChartLegend.h"
#include "render/ChartStyle.h"

#include <QFile>
#include <QFontMetrics>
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

// Turns a chart colour word into the opaque QRgb that QImage::pixel returns, so that expected and
// painted colours compare as plain numbers.
QRgb Rgb(std::int32_t colorWord) {
    return ChartColor(colorWord).rgb();
}

// Each test gets its own fixture object and so its own folder, which is why the same file names
// can be used again from test to test.
class ChartImageFile : public ::testing::Test {
  protected:
    // Saves the plain RX+TX picture and returns its path for reading back. A failure to save
    // throws out of here and fails the calling test. The default width of 657 leaves a drawing
    // area of 600 px right of x 57, on which the expected x values rest.
    QString Save(const QString& name, int width = 657) {
        const QString path = Folder.filePath(name);
        SaveChartImage(path, ChartPictureOf(WorkedExamplePlan(), TSpurView::svBoth),
                       WorkedExamplePlan(), WorkedExampleSpurs(), width);
        return path;
    }

    // Removes the folder and the files in it when the fixture is destroyed, so an image has to be
    // read before the test ends.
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
    // Most entries come in pairs on the two sides of an edge, so a shift of one pixel fails: x 203
    // is guard and 204 band, 500 is band and 501 guard. Order 3 starts at x 449 and leaves band
    // colour showing between its halves (top + 11 and top + 13). The order 15 mark at x 476 fills
    // that gap too, since it runs the whole height of the row.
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
    // One white pixel separates the column's grid line at x 55 from the guard bar, which starts at
    // x 57.
    EXPECT_EQ(image.pixel(56, mid), qRgb(255, 255, 255));
    // x 300 lies inside the band bar (204 to 500), so grid colour here shows that the row's bottom
    // line is painted after the bars.
    EXPECT_EQ(image.pixel(300, top + 23), ChartGridColor);
}

TEST_F(ChartImageFile, BandNameIsWrittenInTheBandColumn) {
    const QImage image(Save("chart.png"));
    // Which pixels the letters darken depends on the font in use, so the test asks for a number of
    // dark pixels in the 10 m row's name cell and not for their places.
    int dark = 0;
    for (int x = 0; x < 56; ++x)
        for (int y = 8 * 24; y < 9 * 24; ++y)
            dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 10);
}

TEST_F(ChartImageFile, SvgHasTheImageSizeAndDrawsTheBars) {
    // The ending is in capitals here, so the choice of format must not depend on the case of the
    // file name.
    QSvgRenderer svg(Save("chart.SVG"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 657, 216));
    QImage image(657, 216, QImage::Format_RGB32);
    // A new QImage has undefined pixels. Filling it black means that a bar missing from the SVG
    // cannot match a chart colour by chance.
    image.fill(Qt::black);
    QPainter painter(&image);
    // The target has the size of the view box, so the SVG is drawn at 1:1 and the x and y
    // positions of the PNG test hold here as well.
    svg.render(&painter);
    painter.end();
    EXPECT_EQ(image.pixel(350, 8 * 24 + 12), Rgb(BandColor));
    EXPECT_EQ(image.pixel(600, 8 * 24 + 4), Rgb(RxOrderColor(3)));
    EXPECT_EQ(image.pixel(600, 8 * 24 + 20), Rgb(TxOrderColor(3)));
}

TEST_F(ChartImageFile, ReplacesAnExistingFile) {
    // The two widths differ so that the second check can tell a replaced file from an old one left
    // in place.
    Save("chart.png", 300);
    EXPECT_EQ(QImage(Save("chart.png", 400)).width(), 400);
}

// The worked example's chart as the window saves it.
TChartPicture Annotated(TSpurView view, std::optional<TMixer> mixer = std::nullopt) {
    // Setting Header is what adds the header, scale and legend to the saved image. A mixer, when
    // given, makes the legend list levels in dBc instead of spur orders.
    TChartPicture picture = ChartPictureOf(WorkedExamplePlan(), view);
    picture.Mixer = std::move(mixer);
    picture.Header = TChartHeader{"default.ifm", "8867", 15, 7, "3", gmPercent};
    return picture;
}

// If the file cannot be opened, the expectation here fails and the text comes back empty. That
// matters to callers that check for absent text, since an empty string would satisfy them.
QString SvgText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

TEST_F(ChartImageFile, AnnotatedSvgNamesMapAndSettingsAndLabelsScaleAndLegend) {
    const QString path = Folder.filePath("chart.svg");
    SaveChartImage(path, Annotated(TSpurView::svBoth), WorkedExamplePlan(), WorkedExampleSpurs(),
                   657);
    const QString svg = SvgText(path);
    // The > and < around a text are the ends of its SVG element, so ">0<" matches the scale's zero
    // and not the tail of "2500". A ">" within a label is escaped in the file, hence "&gt;5". Both
    // sides have that entry because their highest orders, 15 and 7, are above 5.
    for (const char* text :
         {">Map: default.ifm   IF: 8867 kHz   Orders: RX 15, TX 7   View: RX+TX   Gap: 3 %<",
          ">kHz from each band's lower edge<", ">-500<", ">0<", ">2500<", ">guard range<", ">band<",
          ">RX order 1<", ">RX order 5<", ">RX order &gt;5<", ">TX order 5<", ">TX order &gt;5<"})
        EXPECT_TRUE(svg.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(svg.contains("dBc"));
}

TEST_F(ChartImageFile, AnnotatedTxViewHasNoReceiveEntries) {
    const QString path = Folder.filePath("tx.svg");
    SaveChartImage(path, Annotated(TSpurView::svTX), WorkedExamplePlan(), WorkedExampleSpurs(),
                   657);
    const QString svg = SvgText(path);
    EXPECT_TRUE(svg.contains("View: TX   Gap"));
    EXPECT_TRUE(svg.contains(">TX order 1<"));
    // The header's "Orders: RX 15" does not contain "RX order", so a match could only come from a
    // receive entry in the legend.
    EXPECT_FALSE(svg.contains("RX order"));
}

// The rows are those of the plain image, below the header; the scale's zero lines up with
// every band's lower edge, and each colour of the legend has its swatch.
TEST_F(ChartImageFile, AnnotatedPngHasThePlainRowsBetweenHeaderAndLegend) {
    const QImage plain(Save("plain.png"));
    const QString path = Folder.filePath("annotated.png");
    const TChartPicture picture = Annotated(TSpurView::svBoth);
    SaveChartImage(path, picture, WorkedExamplePlan(), WorkedExampleSpurs(), 657);
    const QImage annotated(path);
    const int footer = ChartFooterHeight(picture, 657);
    ASSERT_EQ(annotated.size(), QSize(657, ChartHeaderHeight + plain.height() + footer));
    // ChartImageSize must predict the size of the saved file, header and footer included, for
    // callers that make their own image.
    ASSERT_EQ(annotated.size(), ChartImageSize(picture, 657));
    // Compares the rows pixel for pixel with the plain image, so the annotations may neither paint
    // over the rows nor shift them sideways.
    EXPECT_EQ(annotated.copy(0, ChartHeaderHeight, 657, plain.height()), plain);

    // Counts matching pixels over the full width, from row top up to but not including row bottom.
    const auto count = [&annotated](int top, int bottom, const std::function<bool(QRgb)>& is) {
        int found = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < annotated.width(); ++x)
                found += is(annotated.pixel(x, y)) ? 1 : 0;
        return found;
    };
    const auto dark = [](QRgb p) { return qGray(p) < 100; };
    EXPECT_GT(count(0, ChartHeaderHeight, dark), 100); // the header's text
    const int below = ChartHeaderHeight + plain.height();
    // The scale's line is one pixel row directly under the chart rows, dark from x 57 to the right
    // edge: 657 - 57 = 600 pixels. A tick or label reaching left of x 57 in that row would break
    // the exact count.
    EXPECT_EQ(count(below, below + 1, dark), 657 - 57); // the scale along the drawing area
    // The "0" tick sits where every band's bar starts (x 204 in the 10 m row).
    EXPECT_TRUE(dark(annotated.pixel(204, below + 3)));
    EXPECT_FALSE(dark(annotated.pixel(203, below + 3)));
    // Order 6 stands for the ">5" entries, as orders above five share one colour. A swatch has to
    // supply at least 12 x 12 = 144 pixels of its exact colour; blended edge pixels do not count.
    for (const std::int32_t color : {GuardColor, BandColor, RxOrderColor(1), RxOrderColor(5),
                                     RxOrderColor(6), TxOrderColor(1), TxOrderColor(6)})
        EXPECT_GE(count(below, annotated.height(), [&](QRgb p) { return p == Rgb(color); }),
                  12 * 12)
            << color;
}

TEST_F(ChartImageFile, AnnotatedChartWithMixerShowsTheLevelColours) {
    const QString path = Folder.filePath("levels.svg");
    // A default-constructed mixer is enough to switch the legend to levels; the spurs are the same
    // as in the other tests.
    SaveChartImage(path, Annotated(TSpurView::svBoth, TMixer{}), WorkedExamplePlan(),
                   WorkedExampleSpurs(), 657);
    const QString svg = SvgText(path);
    for (const char* text : {">-40 dBc and above<", ">-60 to -40 dBc<", ">-80 to -60 dBc<",
                             ">below -80 dBc<", ">band<"})
        EXPECT_TRUE(svg.contains(QString::fromUtf8(text))) << text;
    // The search is case-sensitive, so the header's "Orders" does not match; "order" would have to
    // come from an RX or TX legend entry.
    EXPECT_FALSE(svg.contains("order"));
}

TEST(ChartAnnotation, HeaderNamesTheBuiltInPlanAndKeepsAPercentInAName) {
    EXPECT_EQ(ChartHeaderText({"", "8867", 15, 7, "50", gmKHz}, TSpurView::svTX),
              "Map: (built-in plan)   IF: 8867 kHz   Orders: RX 15, TX 7   View: TX   Gap: 50 kHz");
    // The name holds "%1" and "%2" and has to come through unchanged. Filling a template by
    // successive QString::arg calls would put later values into the name's own markers.
    EXPECT_EQ(ChartHeaderText({"%1 %2.ifm", "9000", 2, 50, "3", gmPercent}, TSpurView::svRX),
              "Map: %1 %2.ifm   IF: 9000 kHz   Orders: RX 2, TX 50   View: RX   Gap: 3 %");
}

// A width exactly that of the expected text: the parts give way one by one, the map and the
// gap last.
struct THeaderFitCase {
    const char* Name;
    // Serves twice: its measured width is the room given to the header, and the text itself is the
    // expected result.
    const char* Fitted;
};

// GoogleTest finds this overload by the type's namespace and names the case in its output; without
// it the raw bytes of the struct would be printed.
void PrintTo(const THeaderFitCase& c, std::ostream* out) {
    *out << c.Name;
}

class HeaderFit : public ::testing::TestWithParam<THeaderFitCase> {};

const TChartHeader FieldDay{"field-day.ifm", "8867", 15, 7, "3", gmPercent};

TEST_P(HeaderFit, KeepsTheMapAndTheGapLongest) {
    const QFontMetrics metrics(ChartAnnotationFont());
    const QString fitted = QString::fromUtf8(GetParam().Fitted);
    // The room equals the text's width exactly, so a text that just fits must be kept. If the
    // comparison demanded a spare pixel, each case but the shortest would return the next shorter
    // text.
    EXPECT_EQ(FittedChartHeaderText(FieldDay, TSpurView::svBoth, metrics,
                                    metrics.horizontalAdvance(fitted)),
              fitted);
}

// Each case leaves out one part more than the case before it: first the view, then the orders,
// then the IF.
INSTANTIATE_TEST_SUITE_P(
    Widths, HeaderFit,
    ::testing::Values(
        THeaderFitCase{"Whole", "Map: field-day.ifm   IF: 8867 kHz   Orders: RX 15, TX 7   View: "
                                "RX+TX   Gap: 3 %"},
        THeaderFitCase{"ViewFirst",
                       "Map: field-day.ifm   IF: 8867 kHz   Orders: RX 15, TX 7   Gap: 3 %"},
        THeaderFitCase{"ThenOrders", "Map: field-day.ifm   IF: 8867 kHz   Gap: 3 %"},
        THeaderFitCase{"ThenIF", "Map: field-day.ifm   Gap: 3 %"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ChartAnnotation, NarrowerStillShortensTheMapNameInItsMiddleThenCutsTheEnd) {
    const QFontMetrics metrics(ChartAnnotationFont());
    const int mapAndGap =
        metrics.horizontalAdvance(QStringLiteral("Map: field-day.ifm   Gap: 3 %"));
    // Ten pixels too few for the whole map name and the gap. The name then loses its middle to an
    // ellipsis (U+2026), while its first letter and the complete gap remain.
    const QString shortened =
        FittedChartHeaderText(FieldDay, TSpurView::svBoth, metrics, mapAndGap - 10);
    EXPECT_TRUE(shortened.startsWith("Map: f")) << shortened.toStdString();
    EXPECT_TRUE(shortened.contains(QChar(0x2026))) << shortened.toStdString();
    EXPECT_TRUE(shortened.endsWith("   Gap: 3 %")) << shortened.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(shortened), mapAndGap - 10);

    // At 60 px the gap no longer has to survive; the text need only begin with "Map:" and stay
    // within the width.
    const QString cut = FittedChartHeaderText(FieldDay, TSpurView::svBoth, metrics, 60);
    EXPECT_TRUE(cut.startsWith("Map:")) << cut.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(cut), 60);
}

// A landscape's header names its range of IFs and its weighting, which gives way first.
TEST(ChartAnnotation, LandscapeHeaderNamesTheRangeAndTheWeightingWhichGivesWayFirst) {
    TChartHeader header = FieldDay;
    // With a range set, the header shows its two ends in place of the single IF of 8867 that
    // FieldDay still carries.
    header.IFRange = std::pair{8367, 9367};
    header.Weighting = TWeighting::wtCount;
    const QString whole = ChartHeaderText(header, TSpurView::svRX);
    EXPECT_EQ(whole, "Map: field-day.ifm   IF: 8367 ... 9367 kHz   Orders: RX 15, TX 7   View: RX"
                     "   Weight by: Count   Gap: 3 %");
    const QFontMetrics metrics(ChartAnnotationFont());
    // One pixel less than the whole text needs is enough to drop the weighting, while the view
    // stays. So the weighting comes before the view in the order of giving way.
    EXPECT_EQ(FittedChartHeaderText(header, TSpurView::svRX, metrics,
                                    metrics.horizontalAdvance(whole) - 1),
              "Map: field-day.ifm   IF: 8367 ... 9367 kHz   Orders: RX 15, TX 7   View: RX   Gap: "
              "3 %");
}

// A pairs map's header names the IF2s after the IF1 range, and the second mixer's order; a list
// of IF2s that is not every kHz between its ends says how many it holds.
TEST(ChartAnnotation, PairsHeaderNamesTheSecondIFsAndTheSecondOrder) {
    TChartHeader header = FieldDay;
    header.IFRange = std::pair{44500, 45500};
    header.Weighting = TWeighting::wtOrder;
    // The values are lowest IF2, highest IF2, how many there are, and the second mixer's order.
    // 400 to 500 kHz holds 500 - 400 + 1 = 101 whole kHz, equal to the count, so no number of
    // values is written.
    header.SecondIFs = TSecondIFSpan{400, 500, 101, 15};
    EXPECT_EQ(
        ChartHeaderText(header, TSpurView::svBoth),
        "Map: field-day.ifm   IF: 44500 ... 45500 kHz   IF2: 400 ... 500 kHz   Orders: RX 15, "
        "TX 7, RX2 15   View: RX+TX   Weight by: Order   Gap: 3 %");
    // Every kHz from 455 to 10700 would make 10246 values. The list has 2, so the header adds "(2
    // values)".
    header.SecondIFs = TSecondIFSpan{455, 10700, 2, 9};
    EXPECT_TRUE(ChartHeaderText(header, TSpurView::svRX)
                    .contains("IF2: 455 ... 10700 kHz (2 values)   Orders: RX 15, TX 7, RX2 9"));
}

TEST(ChartAnnotation, LegendWrapsToANarrowImage) {
    const TChartPicture picture = Annotated(TSpurView::svBoth);
    // The footer's height depends on the width, so it must be asked for with the same width the
    // image is painted at.
    EXPECT_GT(ChartFooterHeight(picture, 300), ChartFooterHeight(picture, 657));
}

struct LegendCase {
    const char* name;
    TSpurView view;
    bool byLevel;
    std::int32_t maxOrderRX, maxOrderTX;
    std::vector<std::string> texts; // after "guard range" and "band"
};

class ChartLegendCase : public ::testing::TestWithParam<LegendCase> {};

TEST_P(ChartLegendCase, ListsTheColoursTheChartShows) {
    const LegendCase& c = GetParam();
    // By level, the view and the highest orders have no effect on the entries. By order, a side
    // has one entry for each order up to its highest, and anything above five is gathered under
    // ">5".
    const std::vector<TLegendEntry> legend =
        ChartLegend(c.view, c.byLevel, c.maxOrderRX, c.maxOrderTX);
    std::vector<std::string> texts;
    for (const TLegendEntry& entry : legend)
        texts.push_back(entry.Text.toStdString());
    std::vector<std::string> expected{"guard range", "band"};
    expected.insert(expected.end(), c.texts.begin(), c.texts.end());
    // Comparing whole lists also fixes the order of the entries and catches surplus ones.
    EXPECT_EQ(texts, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChartLegendCase,
    ::testing::Values(
        LegendCase{"BothViews",
                   TSpurView::svBoth,
                   false,
                   6,
                   3,
                   {"RX order 1", "RX order 2", "RX order 3", "RX order 4", "RX order 5",
                    "RX order >5", "TX order 1", "TX order 2", "TX order 3"}},
        LegendCase{"ReceiveOnly", TSpurView::svRX, false, 2, 50, {"RX order 1", "RX order 2"}},
        LegendCase{"TransmitOnly", TSpurView::svTX, false, 50, 2, {"TX order 1", "TX order 2"}},
        LegendCase{"LevelsInAnyView",
                   TSpurView::svTX,
                   true,
                   15,
                   7,
                   {"-40 dBc and above", "-60 to -40 dBc", "-80 to -60 dBc", "below -80 dBc"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChartLegend, ColoursAreTheChartsOwn) {
    const std::vector<TLegendEntry> legend = ChartLegend(TSpurView::svBoth, false, 50, 50);
    // Guard range and band, then five orders and ">5" for each side: 2 + 6 + 6 = 14. Index 7 is
    // thus the receive ">5" entry and index 13 the transmit one, and any order above five gives
    // their colour.
    ASSERT_EQ(legend.size(), 14u);
    EXPECT_EQ(legend[0].Color, GuardColor);
    EXPECT_EQ(legend[1].Color, BandColor);
    EXPECT_EQ(legend[2].Color, RxOrderColor(1));
    EXPECT_EQ(legend[7].Color, RxOrderColor(9));
    EXPECT_EQ(legend[13].Color, TxOrderColor(50));
    const std::vector<TLegendEntry> levels = LevelLegend();
    ASSERT_EQ(levels.size(), 4u);
    // -35 dBc falls in the top level (-40 and above) and -100 dBc in the lowest (below -80).
    EXPECT_EQ(levels[0].Color, LevelColor(-35));
    EXPECT_EQ(levels[3].Color, LevelColor(-100));
}

// Returns the message of a TError, or a fixed text that matches no expected message when nothing
// is thrown. Exceptions of other types pass through and fail the test.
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
    int copies; // the plan's rows drawn this many times over; 0: no band selected
    const char* message;
};

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in Test a second time.
class ChartImageFailure : public ChartImageFile,
                          public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ChartImageFailure, IsReportedAndLeavesNoFile) {
    const FailureCase& c = GetParam();
    TBands bands = WorkedExamplePlan();
    if (c.copies == 0)
        for (TBand& b : bands)
            b.Selected = false;
    TChartPicture picture = ChartPictureOf(bands, TSpurView::svBoth);
    // A copy is needed, because a vector must not be given its own elements as the range to
    // insert.
    const std::vector<std::int32_t> rows = picture.Rows;
    // The picture already holds the rows once, so counting starts at 1, and a count of 0 or 1 adds
    // nothing.
    for (int copy = 1; copy < c.copies; ++copy)
        picture.Rows.insert(picture.Rows.end(), rows.begin(), rows.end());
    const QString path = Folder.filePath(c.fileName);
    std::string message = c.message;
    // The folder's path is known only at run time, so it is put in after the 19 characters of
    // "Unable to write to ".
    if (message.starts_with("Unable to write to "))
        message = "Unable to write to " + path.toStdString() + message.substr(19);
    EXPECT_EQ(
        FailureOf([&] { SaveChartImage(path, picture, bands, WorkedExampleSpurs(), c.width); }),
        message);
    EXPECT_FALSE(QFile::exists(path));
}

// The widths 119 and 16385 lie just outside the permitted range. The limit of 67108864 pixels is
// 16384 x 4096. At width 657, 4256 rows make 657 x 102144 = 67108608 pixels and still fit, and one
// row more does not. At width 16384, 170 rows are 4080 px high and fit, while 19 x 9 = 171 rows
// need 4104.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChartImageFailure,
    ::testing::Values(
        FailureCase{"ZeroWidth", "a.png", 0, 1, "Chart width must be 120 to 16384 pixels"},
        FailureCase{"NarrowerThanARowNeeds", "a.png", 119, 1,
                    "Chart width must be 120 to 16384 pixels"},
        FailureCase{"TooWide", "a.png", 16385, 1, "Chart width must be 120 to 16384 pixels"},
        FailureCase{"NoRows", "a.png", 657, 0,
                    "No band is both selected and feasible: the chart has no rows"},
        FailureCase{"OtherFormat", "a.jpg", 657, 1,
                    "Chart image file name must end in .png or .svg"},
        FailureCase{"MissingFolder", "missing/a.png", 657, 1,
                    "Unable to write to . No such file or directory"},
        FailureCase{"MissingFolderSvg", "missing/a.svg", 657, 1,
                    "Unable to write to . No such file or directory"},
        FailureCase{"TooManyRows", "a.png", 657, 1000,
                    "The chart image would be 657 x 216000 pixels, more than the 67108864 pixels "
                    "an image may hold; at this width 4256 rows fit, this chart has 9000"},
        FailureCase{"TooManyRowsSvg", "a.svg", 16384, 19,
                    "The chart image would be 16384 x 4104 pixels, more than the 67108864 "
                    "pixels an image may hold; at this width 170 rows fit, this chart has 171"}),
    [](const auto& info) { return std::string(info.param.name); });

// PaintChart is called directly because SaveChartImage refuses widths below 120. At 40 px even the
// band column of 56 px does not fit, so there is no room for bars.
TEST(ChartImage, NarrowImageHasNoDrawingAreaButKeepsItsRows) {
    const TChartPicture picture = ChartPictureOf(WorkedExamplePlan(), TSpurView::svBoth);
    // The pixels start out undefined, so the check for grey below also relies on PaintChart
    // painting the background.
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
