/*
 * Paints the landscape plot in three parts: a backdrop of zones and hatching, the score curve, and
 * an overlay of marks. The setters only store what they are given and do not repaint. Each draw
 * reads the axis range of that moment and works out its pixels afresh, so panning or zooming needs
 * no new values. Zones and unworkable stretches pass through PixelRunOf and AddRun, which keeps
 * the number of rectangles tied to the plot's width and not to the number of IFs.
 */
#include "render/LandscapeLayers.h"

#include "render/LandscapeColumns.h"
#include "render/LandscapeStyle.h"
#include "render/PlotAxes.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {

namespace {

// Pixel columns [Left, Right) that a run of IFs covers on the key axis (KHzPixelSpan), at least
// minWidth wide.
struct TPixelRun {
    int Left = 0;
    int Right = 0;
};

TPixelRun PixelRunOf(const QCPAxis& axis, std::int32_t firstIF, std::int32_t lastIF, int minWidth) {
    const auto [left, right] = KHzPixelSpan(axis, firstIF, lastIF);
    TPixelRun run{left, right};
    // A run that is too narrow is widened about its middle, so it stays visible when zoomed far
    // out. The run 100 to 101 with a minWidth of 3 becomes 99 to 102.
    if (run.Right - run.Left < minWidth) {
        const int middle = (run.Left + run.Right) / 2;
        run = {middle - minWidth / 2, middle - minWidth / 2 + minWidth};
    }
    return run;
}

// Adds a run, joining it to the last one where they touch: at most one rectangle per column.
void AddRun(std::vector<TPixelRun>& runs, TPixelRun run) {
    // Works only for runs added from left to right, since just the last one is looked at. [10, 12)
    // followed by [12, 15) becomes [10, 15).
    if (!runs.empty() && run.Left <= runs.back().Right)
        runs.back().Right = std::max(runs.back().Right, run.Right);
    else
        runs.push_back(run);
}

std::vector<TPixelRun> ZoneRuns(const QCPAxis& axis, const TLandscape& values) {
    std::vector<TPixelRun> runs;
    const QCPRange range = axis.range();
    // Finds the first zone that reaches into view by binary search, so the zones must be ascending
    // and must not overlap. The half kHz is there because an IF covers 0.5 kHz on either side:
    // with the axis starting at 100.4, a zone ending at 100 is still included.
    auto zone = std::lower_bound(values.Zones.begin(), values.Zones.end(), range.lower - 0.5,
                                 [](const TZone& span, double key) { return span.LastIF < key; });
    for (; zone != values.Zones.end() && zone->FirstIF - 0.5 <= range.upper; ++zone)
        AddRun(runs, PixelRunOf(axis, zone->FirstIF, zone->LastIF, 1));
    return runs;
}

std::vector<TPixelRun> InfeasibleRuns(const QCPAxis& axis, const TLandscape& values) {
    std::vector<TPixelRun> runs;
    const auto [first, last] =
        VisibleKHz(axis.range(), values.FirstIF, static_cast<std::int64_t>(values.Quality.size()));
    for (std::int64_t i = first; i <= last; ++i) {
        // Feasible is indexed within limits taken from Quality's size, so it must be at least as
        // long.
        if (values.Feasible[static_cast<std::size_t>(i)])
            continue;
        std::int64_t end = i;
        while (end + 1 <= last && !values.Feasible[static_cast<std::size_t>(end + 1)])
            ++end;
        AddRun(runs, PixelRunOf(axis, static_cast<std::int32_t>(values.FirstIF + i),
                                static_cast<std::int32_t>(values.FirstIF + end), 1));
        // Resumes after the stretch just added, so each visible IF is handled once even when the
        // stretches are long.
        i = end;
    }
    return runs;
}

void Hatch(QCPPainter* painter, const std::vector<TPixelRun>& runs, const QRect& area) {
    if (runs.empty())
        return;
    QRegion region;
    for (const TPixelRun& run : runs) {
        const QRect rect(run.Left, area.top(), run.Right - run.Left, area.height());
        painter->fillRect(rect, LandscapeInfeasibleColor);
        region += rect;
    }
    // The clip and pen set for the hatching must not carry over to what is painted next with this
    // painter.
    painter->save();
    painter->setClipRegion(region, Qt::IntersectClip);
    painter->setPen(QPen(LandscapeHatchColor, 1));
    const int h = area.height();
    // One set of diagonals crosses all the runs and the clip cuts it to them, so the pattern does
    // not restart at each run. Every line climbs h pixels to the right, so the first starts h to
    // the left; otherwise the upper left corner of the first run would stay bare.
    for (int x = runs.front().Left - h; x < runs.back().Right; x += LandscapeHatchStep)
        painter->drawLine(QPoint(x, area.bottom()), QPoint(x + h, area.bottom() - h));
    painter->restore();
}

} // namespace

TLandscapeCurve::TLandscapeCurve(QCPAxis* keyAxis, QCPAxis* valueAxis)
    : QCPGraph(keyAxis, valueAxis) {
    setPen(QPen(LandscapeCurveColor, 1));
    setLineStyle(lsLine);
    // Whole pixels: a column's extremes meet in one sharp vertical stroke.
    setAntialiased(false);
    // The points drawn are the column extremes already.
    setAdaptiveSampling(false);
}

void TLandscapeCurve::SetValues(std::shared_ptr<const TLandscape> values) {
    Values = std::move(values);
}

// Rebuilds the graph's own data at every draw, because the pixel columns change with the axis
// range and the plot's width. Anything put into data() from outside is therefore lost; Values is
// the source.
void TLandscapeCurve::draw(QCPPainter* painter) {
    QVector<QCPGraphData> points;
    if (Values && keyAxis()) {
        const QCPRange range = keyAxis()->range();
        const int columns = std::max(1, keyAxis()->axisRect()->width());
        const std::vector<TColumnScores> scores =
            ColumnScores(Values->Quality, Values->FirstIF, range.lower, range.upper, columns);
        points.reserve(static_cast<qsizetype>(scores.size()) * 2);
        for (const TColumnScores& column : scores) {
            points.append({column.Key, column.Min});
            if (column.Max != column.Min)
                points.append({column.Key, column.Max});
        }
    }
    // The true promises sorted keys, which holds because ColumnScores returns them ascending and a
    // column's two points share one key. Without values the empty list clears the previous curve.
    data()->set(points, true);
    QCPGraph::draw(painter);
}

TLandscapeBackdrop::TLandscapeBackdrop(QCustomPlot* plot, const QString& layer)
    : QCPLayerable(plot, layer) {}

void TLandscapeBackdrop::SetValues(std::shared_ptr<const TLandscape> values) {
    Values = std::move(values);
}

void TLandscapeBackdrop::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    painter->setAntialiasing(false);
}

// QCustomPlot clips the painting to this rectangle, so runs reaching past the plot's edges do not
// spill over the axis labels.
QRect TLandscapeBackdrop::clipRect() const {
    return parentPlot()->axisRect()->rect();
}

void TLandscapeBackdrop::draw(QCPPainter* painter) {
    if (!Values || Values->Quality.empty())
        return;
    const QCPAxis& axis = *parentPlot()->xAxis;
    const QRect area = clipRect();
    // Zones are filled first, so the hatched stretches cover them where both fall on the same
    // pixels.
    for (const TPixelRun& run : ZoneRuns(axis, *Values))
        painter->fillRect(QRect(run.Left, area.top(), run.Right - run.Left, area.height()),
                          LandscapeZoneColor);
    Hatch(painter, InfeasibleRuns(axis, *Values), area);
}

TLandscapeOverlay::TLandscapeOverlay(QCustomPlot* plot, const QString& layer)
    : QCPLayerable(plot, layer) {}

void TLandscapeOverlay::SetMarks(TLandscapeMarks marks) {
    ShownMarks = std::move(marks);
}

void TLandscapeOverlay::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    painter->setAntialiasing(false);
}

QRect TLandscapeOverlay::clipRect() const {
    return parentPlot()->axisRect()->rect();
}

void TLandscapeOverlay::draw(QCPPainter* painter) {
    const QCPAxis& axis = *parentPlot()->xAxis;
    const QRect area = clipRect();
    const QCPRange range = axis.range();
    const QFontMetrics metrics(painter->font());
    std::vector<std::pair<int, int>> labels; // place numbers written: left and right
    for (std::size_t place = 0; place < ShownMarks.BestRanges.size(); ++place) {
        const TZone& span = ShownMarks.BestRanges[place];
        // Skips instead of stopping, as the ranges are ordered by place and not by frequency, and
        // a later one may still be in view.
        if (span.LastIF + 0.5 < range.lower || span.FirstIF - 0.5 > range.upper)
            continue;
        const TPixelRun run = PixelRunOf(axis, span.FirstIF, span.LastIF, LandscapeBestMinWidth);
        painter->fillRect(QRect(run.Left, area.top(), run.Right - run.Left, LandscapeBestHeight),
                          LandscapeBestColor);
        const QString number = QString::number(place + 1);
        const int width = metrics.horizontalAdvance(number);
        const int left = (run.Left + run.Right - width) / 2;
        // A better place keeps its number where two would overlap.
        const bool free = std::none_of(labels.begin(), labels.end(), [&](const auto& label) {
            // Numbers need more than 2 pixels between them. After one written from 50 to 58, a
            // number starting at 60 is dropped and one starting at 61 is written. The bar itself
            // is painted either way.
            return left <= label.second + 2 && label.first <= left + width + 2;
        });
        if (free) {
            painter->setPen(LandscapeBestColor.darker(130));
            painter->drawText(QPoint(left, area.top() + LandscapeBestHeight + metrics.ascent()),
                              number);
            labels.emplace_back(left, left + width);
        }
    }
    // Drawn last, so the line stays visible across the bars and numbers.
    if (ShownMarks.CurrentIF && *ShownMarks.CurrentIF >= range.lower &&
        *ShownMarks.CurrentIF <= range.upper) {
        const int x = static_cast<int>(std::lround(axis.coordToPixel(*ShownMarks.CurrentIF)));
        painter->setPen(QPen(LandscapeIFColor, LandscapeIFLineWidth, Qt::SolidLine, Qt::FlatCap));
        painter->drawLine(QPoint(x, area.top()), QPoint(x, area.bottom()));
    }
}

} // namespace tarnwick
