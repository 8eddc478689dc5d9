/*
 * Turns a band plan and its spurs into the picture of a chart row, as a list of coloured
 * rectangles and lines in pixels, and into the tip text for a pointer position. ChartValues yields
 * the span and lead-in common to the rows; the shape and tip functions take both and build a
 * TRowScale from them for one row. A tip finds a mark by computing its position again, not by
 * looking at the shapes, so both need the same row, column width, span and lead-in. Nothing is
 * kept between calls.
 */
#include "engine/BandChart.h"

#include "engine/Extended.h"
#include "engine/NumberFormat.h"
#include "engine/PositiveLO.h"
#include "engine/SpurLevel.h"
#include "engine/SpurReport.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tarnwick {

namespace {

// Far outside any screen, yet small enough for every painter's fixed-point arithmetic.
constexpr std::int64_t PositionLimit = std::int64_t{1} << 24;

// Transmit ranges have an upper end above this (MHz); receive spurs carry 0 there.
constexpr double RangeThreshold = 0.0001;

// Compared with <=, so a mark at offset 50 answers from 47 to 53, whatever its pen width.
constexpr std::int32_t MarkReach = 3; // pixels either side of a mark that the tip answers for

// Saturates instead of wrapping: 2000000000 - (-2000000000) is 4000000000 and comes back as
// 2147483647, where a plain cast would turn negative.
std::int32_t HoldInt32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Offset holds only its own part, so the sum with the area's left edge is held once more before it
// is narrowed.
std::int32_t HoldPosition(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp(v, -PositionLimit, PositionLimit));
}

// A point spur has its one frequency in FreqLo; FreqHi serves only to tell the two kinds apart.
bool IsPointSpur(const TSpur& s) {
    return s.FreqHi < RangeThreshold;
}
bool IsRangeSpur(const TSpur& s) {
    return s.FreqHi > RangeThreshold;
}

// Converts before multiplying, so that the product is formed in Extended and not first rounded to
// a double.
Extended SpurKHz(double mhz) {
    return Ext(mhz) * 1000;
}

// The common scale applied to one row.
class TRowScale {
  public:
    // With Left 0, column0Width 99, Right 1100 and chartSpan 500, Area is 100, the drawing area is
    // 1000 pixels wide and PixelsPerKHz is 2. Origin lies chartLeadIn below the band's FMin, which
    // puts FMin at the same x in rows that share the other arguments.
    TRowScale(const TChartRect& row, std::int32_t column0Width, const TBand& band,
              std::int32_t chartSpan, std::int32_t chartLeadIn)
        : Area(std::int64_t{row.Left} + column0Width + 1),
          Origin(std::int64_t{band.FMin} - chartLeadIn),
          Valid(chartSpan > 0 && row.Right - Area >= 1),
          PixelsPerKHz(Valid ? static_cast<double>(row.Right - Area) / chartSpan : 0.0) {}

    // No scale: nothing to draw and no frequency under the pointer.
    bool HasScale() const { return Valid; }

    // Position of a frequency (kHz) relative to the drawing area's left edge.
    std::int64_t Offset(Extended kHz) const {
        // At 2 pixels per kHz and Origin 6900, 7100 kHz gives 2 * (7100 - 6900) = 400.
        Extended v = Ext(PixelsPerKHz) * (kHz - Ext(Origin));
        // Keeps llrint defined; anything held here lies far outside the row.
        constexpr Extended Limit = static_cast<Extended>(2 * PositionLimit);
        // The negated comparison also catches a NaN and puts it on the lower limit; v <= -Limit
        // would let it through to the rounding.
        if (!(v > -Limit))
            v = -Limit;
        if (!(v < Limit))
            v = Limit;
        return RoundHalfEven(v);
    }

    std::int32_t X(Extended kHz) const { return HoldPosition(Area + Offset(kHz)); }
    std::int32_t X(std::int32_t kHz) const { return X(Ext(kHz)); }

    // Relative position as it is drawn, so that tips hit exactly what is painted.
    std::int64_t RelativeX(Extended kHz) const { return std::int64_t{X(kHz)} - Area; }

    std::int64_t AreaLeft() const { return Area; }

    // Frequency (MHz) at a pixel offset from the drawing area's left edge.
    double FrequencyMHz(std::int64_t cx) const {
        // Inverts Offset, without its rounding: 400 pixels at 2 per kHz from Origin 6900 give 7100
        // kHz, or 7.1 MHz. It divides by PixelsPerKHz, so HasScale must have answered true first.
        return (static_cast<double>(cx) / PixelsPerKHz + static_cast<double>(Origin)) / 1000;
    }

  private:
    // The constructor initialises these in declaration order, and Valid reads Area while
    // PixelsPerKHz reads Valid, so the order must stay. Area and Origin have 64 bits because sums
    // and differences of 32-bit inputs may not fit in 32.
    std::int64_t Area;
    std::int64_t Origin;
    bool Valid;
    double PixelsPerKHz;
};

// A negative RF harmonic goes second, so that the product does not open with the negative RF term.
std::string SpurProduct(const TSpur& s) {
    return s.HarmSig < 0 ? ProductText(s.HarmLO, "LO", s.HarmSig, "RF")
                         : ProductText(s.HarmSig, "RF", s.HarmLO, "LO");
}

// A spur's colour: by level with a mixer, else by order for its receive or transmit shape.
std::int32_t SpurColor(const TSpur& s, const TMixer* mixer, bool receive) {
    // A mixer overrides both order scales, and receive then makes no difference.
    if (mixer)
        return LevelColor(SpurLevel(*mixer, s));
    return receive ? RxOrderColor(s.Order) : TxOrderColor(s.Order);
}

// What the tip adds after a spur: its level with a mixer, nothing without.
std::string LevelSuffix(const TSpur& s, const TMixer* mixer, char separator) {
    if (!mixer)
        return {};
    return "   " + LevelText(SpurLevel(*mixer, s), separator) + " dBc";
}

constexpr std::int32_t ColorWord(std::int32_t red, std::int32_t green, std::int32_t blue) {
    return red + 256 * green + 65536 * blue;
}

bool IndexInPlan(std::int32_t index, const TBands& bands) {
    return index >= 0 && static_cast<std::size_t>(index) < bands.size();
}

} // namespace

// The two maxima are taken separately and may come from different bands. Guards 6900..7400 with
// FMin 7000 give span 500 and lead-in 100; a second band with guards 13950..14550 and FMin 14000
// gives 600 and 50, so the result is 600 and 100.
TChartValues ChartValues(const TBands& bands) {
    TChartValues values;
    for (const TBand& b : bands) {
        if (!TakesPart(b))
            continue;
        const std::int32_t span = HoldInt32(std::int64_t{b.GuardMax} - b.GuardMin);
        const std::int32_t leadIn = HoldInt32(std::int64_t{b.FMin} - b.GuardMin);
        values.ChartSpan = std::max(values.ChartSpan, span);
        values.ChartLeadIn = std::max(values.ChartLeadIn, leadIn);
    }
    return values;
}

// The values are plan indices, not row numbers: if only bands 0 and 2 take part, the result is {0,
// 2}, and the second row must pass index 2 to the shape and tip functions, which compare it with a
// spur's Band.
std::vector<std::int32_t> ChartRows(const TBands& bands) {
    std::vector<std::int32_t> rows;
    for (std::size_t i = 0; i < bands.size(); ++i)
        if (TakesPart(bands[i]))
            rows.push_back(static_cast<std::int32_t>(i));
    return rows;
}

TChartShape ChartRectangle(std::int32_t left, std::int32_t top, std::int32_t right,
                           std::int32_t bottom, std::int32_t color) {
    return {TChartShapeKind::ckRectangle, left, top, right, bottom, color, 0};
}

TChartShape ChartLine(std::int32_t x, std::int32_t top, std::int32_t bottom, std::int32_t color,
                      std::int32_t penWidth) {
    return {TChartShapeKind::ckLine, x, top, x, bottom, color, penWidth};
}

// Up to order 5 green and blue rise together by 20 per order, from (255, 20, 20) at order 1 to
// (255, 100, 100) at order 5.
std::int32_t RxOrderColor(std::int32_t order) {
    if (order <= 5)
        return 255 + 256 * 20 * order + 65536 * 20 * order;
    return 9869055;
}

// Here only blue follows the order: order 3 gives (255, 200, 60).
std::int32_t TxOrderColor(std::int32_t order) {
    if (order <= 5)
        return 255 + 256 * 200 + 65536 * 20 * order;
    return 9881855;
}

// A level on an edge belongs to the stronger step: -60 takes the second colour, -62.5 the third.
// The early returns rely on LevelStepEdges falling. A NaN fails all three tests and takes the last
// colour.
std::int32_t LevelColor(double levelDBc) {
    if (levelDBc >= LevelStepEdges[0])
        return ColorWord(200, 0, 0);
    if (levelDBc >= LevelStepEdges[1])
        return ColorWord(255, 120, 0);
    if (levelDBc >= LevelStepEdges[2])
        return ColorWord(230, 200, 0);
    return ColorWord(120, 190, 120);
}

TChartShapes ChartRowShapes(const TChartRect& row, std::int32_t column0Width, std::int32_t index,
                            const TBands& bands, const TSpurs& spurs, std::int32_t chartSpan,
                            std::int32_t chartLeadIn, TSpurView view, const TMixer* mixer) {
    TChartShapes shapes;
    if (!IndexInPlan(index, bands))
        return shapes;
    const TBand& band = bands[static_cast<std::size_t>(index)];
    const TRowScale scale(row, column0Width, band, chartSpan, chartLeadIn);
    if (!scale.HasScale())
        return shapes;
    // The half bars stay clear of the middle: with Top 0 and Bottom 20, mid is 10, the receive bar
    // fills 0..7 and the transmit bar 12..19.
    const std::int32_t mid = (row.Top + row.Bottom) / 2;

    // The guard bar must come before the band bar, which is painted over it and leaves the guards
    // showing at either side.
    shapes.push_back(ChartRectangle(scale.X(band.GuardMin), row.Top, scale.X(band.GuardMax),
                                    row.Bottom, GuardColor));
    shapes.push_back(
        ChartRectangle(scale.X(band.FMin), row.Top, scale.X(band.FMax), row.Bottom, BandColor));

    for (const TSpur& s : spurs) {
        if (s.Band != index || !IsRangeSpur(s))
            continue;
        const std::int32_t lo = scale.X(SpurKHz(s.FreqLo));
        const std::int32_t hi = scale.X(SpurKHz(s.FreqHi));
        // Not an either-or: a range flagged both IsRX and IsTX gives two bars when the view shows
        // both.
        if (s.IsRX && ViewShowsRX(view))
            shapes.push_back(ChartRectangle(lo, row.Top, hi, mid - 2, SpurColor(s, mixer, true)));
        if (s.IsTX && ViewShowsTX(view))
            shapes.push_back(
                ChartRectangle(lo, mid + 2, hi, row.Bottom, SpurColor(s, mixer, false)));
    }

    // Marks go last so that no bar hides a receive spur.
    if (ViewShowsRX(view)) {
        for (const TSpur& s : spurs) {
            if (s.Band != index || !IsPointSpur(s) || !s.IsRX)
                continue;
            // The pen width follows the order even when a mixer decides the colour, so low orders
            // still stand out.
            shapes.push_back(ChartLine(scale.X(SpurKHz(s.FreqLo)), row.Top, row.Bottom,
                                       SpurColor(s, mixer, true), s.Order <= 5 ? 3 : 2));
        }
    }
    return shapes;
}

// Uses the same TRowScale as the spurs, so a birdie and a receive spur at equal frequencies share
// one x. Neither the view nor a mixer plays a part here.
TChartShapes ChartBirdieShapes(const TChartRect& row, std::int32_t column0Width, std::int32_t index,
                               const TBands& bands, std::span<const TBirdie> birdies,
                               std::int32_t chartSpan, std::int32_t chartLeadIn) {
    TChartShapes shapes;
    if (!IndexInPlan(index, bands))
        return shapes;
    const TRowScale scale(row, column0Width, bands[static_cast<std::size_t>(index)], chartSpan,
                          chartLeadIn);
    if (!scale.HasScale())
        return shapes;
    for (const TBirdie& birdie : birdies) {
        if (birdie.Band == index)
            shapes.push_back(
                ChartLine(scale.X(SpurKHz(birdie.Tuned)), row.Top, row.Bottom, BirdieColor, 1));
    }
    return shapes;
}

std::string ChartTipText(const TChartPoint& pointer, const TChartRect& row,
                         std::int32_t column0Width, std::int32_t index, const TBands& bands,
                         const TSpurs& spurs, std::int32_t chartSpan, std::int32_t chartLeadIn,
                         TSpurView view, const std::string& proposed, char separator,
                         const TMixer* mixer) {
    if (!IndexInPlan(index, bands))
        return proposed;
    const TBand& band = bands[static_cast<std::size_t>(index)];
    const TRowScale scale(row, column0Width, band, chartSpan, chartLeadIn);
    if (!scale.HasScale())
        return proposed;
    // Left of the drawing area cx is negative, and the frequency reported there lies below the
    // row's origin.
    const std::int64_t cx = std::int64_t{pointer.X} - scale.AreaLeft();
    const std::int64_t cy = std::int64_t{pointer.Y} - row.Top;
    const std::int64_t h = std::int64_t{row.Bottom} - row.Top;

    if (ViewShowsRX(view)) {
        for (const TSpur& s : spurs) {
            if (s.Band != index || !IsPointSpur(s) || !s.IsRX)
                continue;
            // The first mark in list order within reach answers, not the nearest: with marks at
            // 100 and then 104, a pointer at 103 names the one at 100. The pointer's height is not
            // looked at, as marks span the whole row.
            if (std::llabs(scale.RelativeX(SpurKHz(s.FreqLo)) - cx) <= MarkReach)
                return FormatMHz(s.FreqLo, separator) + "   [RX]  " + SpurProduct(s) +
                       LevelSuffix(s, mixer, separator);
        }
    }

    std::string detail;
    // Starts above the orders 1..50, so the first range that fits is taken; the strict comparisons
    // below then keep the earlier of two ranges of equal order.
    std::int32_t best = 1000;
    for (const TSpur& s : spurs) {
        if (s.Band != index || !IsRangeSpur(s))
            continue;
        const std::int64_t lo = scale.RelativeX(SpurKHz(s.FreqLo));
        const std::int64_t hi = scale.RelativeX(SpurKHz(s.FreqHi));
        if (cx < lo || cx > hi)
            continue;
        const auto describe = [&](const char* tag) {
            return std::string(tag) + FormatMHz(s.FreqLo, separator) + "..." +
                   FormatMHz(s.FreqHi, separator) + "  " + SpurProduct(s) +
                   LevelSuffix(s, mixer, separator);
        };
        // For a row 20 pixels high, receive ranges answer up to cy 8 and transmit ranges from 12;
        // between them only the frequency is shown. The two zones never overlap, so both can share
        // detail and best.
        if (s.IsRX && ViewShowsRX(view) && cy <= h / 2 - 2 && s.Order < best) {
            detail = describe("[RX]  ");
            best = s.Order;
        }
        if (s.IsTX && ViewShowsTX(view) && cy >= h / 2 + 2 && s.Order < best) {
            detail = describe("[TX]  ");
            best = s.Order;
        }
    }

    std::string text = FormatMHz(scale.FrequencyMHz(cx), separator);
    if (!detail.empty())
        text += "   " + detail;
    return text;
}

// Returns nullopt rather than a plain frequency when no birdie is hit, so the caller can tell a
// miss from an answer. Like the receive marks, the first birdie in list order wins.
std::optional<std::string> BirdieTipText(const TChartPoint& pointer, const TChartRect& row,
                                         std::int32_t column0Width, std::int32_t index,
                                         const TBands& bands, std::span<const TBirdie> birdies,
                                         std::int32_t chartSpan, std::int32_t chartLeadIn,
                                         char separator) {
    if (!IndexInPlan(index, bands))
        return std::nullopt;
    const TRowScale scale(row, column0Width, bands[static_cast<std::size_t>(index)], chartSpan,
                          chartLeadIn);
    if (!scale.HasScale())
        return std::nullopt;
    const std::int64_t cx = std::int64_t{pointer.X} - scale.AreaLeft();
    for (const TBirdie& birdie : birdies) {
        if (birdie.Band != index ||
            std::llabs(scale.RelativeX(SpurKHz(birdie.Tuned)) - cx) > MarkReach)
            continue;
        return FormatMHz(birdie.Tuned, separator) + "   [birdie]  " +
               ProductText(birdie.HarmLO1, "LO1", birdie.HarmLO2, "LO2") + "   order " +
               std::to_string(birdie.Order);
    }
    return std::nullopt;
}

} // namespace tarnwick
