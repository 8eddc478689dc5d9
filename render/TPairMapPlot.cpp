/*
 * Shows the score of each (IF1, IF2) pair as a colour map, with a layerable above it that hatches
 * and marks. SetValues copies the scores into the map, fits the colour range and shares the same
 * grid with the layerable, which reads it again at each paint. The setters do not replot, so a
 * change shows at the next replot.
 */
#include "render/TPairMapPlot.h"

#include "render/LandscapeStyle.h"
#include "render/PlotAxes.h"

#include <algorithm>
#include <limits>

namespace tarnwick {

namespace {

constexpr int MarkRadius = 5; // pixels, the circle around the main window's pair

} // namespace

// Over the colours: the pairs at which the plan does not work hatched, and the main window's pair.
class TPairHatching : public QCPLayerable {
  public:
    TPairHatching(QCustomPlot* plot, const QString& layer) : QCPLayerable(plot, layer) {}

    std::shared_ptr<const TPairMapValues> Values;
    TPairMark Mark;

  protected:
    // Fills and hatch lines keep to whole pixels; DrawMark turns antialiasing on for itself.
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override {
        painter->setAntialiasing(false);
    }
    QRect clipRect() const override { return parentPlot()->axisRect()->rect(); }

    void draw(QCPPainter* painter) override {
        if (Values && !Values->Empty())
            Hatch(painter, *Values);
        if (Mark)
            DrawMark(painter);
    }

  private:
    // Gathers the visible cells at which the plan does not work into one region, then fills and
    // hatches the whole plot area clipped to it. The hatch lines thus run unbroken across
    // neighbouring cells.
    void Hatch(QCPPainter* painter, const TPairMapValues& grid) const {
        const QCPAxis& across = *parentPlot()->xAxis;
        const QCPAxis& up = *parentPlot()->yAxis;
        const auto [first1, last1] = VisibleKHz(across.range(), grid.FirstIF1, grid.IF1Count);
        const auto [first2, last2] = VisibleKHz(up.range(), grid.FirstIF2, grid.IF2Count);
        QRegion region;
        // These bounds are indices into the grid, not kHz; FirstIF2 is added to get the IF.
        for (auto i2 = static_cast<std::int32_t>(first2); i2 <= last2; ++i2) {
            const auto [top, bottom] = KHzPixelSpan(up, grid.FirstIF2 + i2, grid.FirstIF2 + i2);
            for (auto i1 = static_cast<std::int32_t>(first1); i1 <= last1; ++i1) {
                if (grid.Feasible[grid.IndexOf(i1, i2)])
                    continue;
                // Joins neighbouring cells of a row into one rectangle. With indices 3 to 5 not
                // working, end becomes 5, one rectangle covers all three and the loop goes on at
                // 6.
                std::int32_t end = i1;
                while (end + 1 <= last1 && !grid.Feasible[grid.IndexOf(end + 1, i2)])
                    ++end;
                const auto [left, right] =
                    KHzPixelSpan(across, grid.FirstIF1 + i1, grid.FirstIF1 + end);
                // Zoomed out, a cell can be narrower than a pixel. An empty rectangle would add
                // nothing to the region, so each side is at least one pixel.
                region += QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
                i1 = end;
            }
        }
        if (region.isEmpty())
            return;
        painter->save();
        // Intersecting keeps the clip already set on the painter in force.
        painter->setClipRegion(region, Qt::IntersectClip);
        const QRect area = clipRect();
        painter->fillRect(area, LandscapeInfeasibleColor);
        painter->setPen(QPen(LandscapeHatchColor, 1));
        const int h = area.height();
        // Each line climbs h pixels while going h to the right, so the first starts h left of the
        // area to reach its upper left corner. With left at 50 and h at 200, x starts at -150.
        for (int x = area.left() - h; x < area.right(); x += LandscapeHatchStep)
            painter->drawLine(QPoint(x, area.bottom()), QPoint(x + h, area.bottom() - h));
        painter->restore();
    }

    void DrawMark(QCPPainter* painter) const {
        const QPointF at(parentPlot()->xAxis->coordToPixel(Mark->first),
                         parentPlot()->yAxis->coordToPixel(Mark->second));
        // Decided by the centre alone: a mark just outside the plot area is left out whole.
        if (!clipRect().contains(at.toPoint()))
            return;
        painter->setAntialiasing(true);
        painter->setBrush(Qt::NoBrush);
        // White under red, so that the mark shows on every colour of the scale.
        painter->setPen(QPen(Qt::white, LandscapeIFLineWidth + 2));
        painter->drawEllipse(at, MarkRadius, MarkRadius);
        painter->setPen(QPen(LandscapeIFColor, LandscapeIFLineWidth));
        painter->drawEllipse(at, MarkRadius, MarkRadius);
        // Four ticks run from 5 to 10 pixels off the centre, leaving the inside of the circle open
        // to show the pair's colour.
        painter->drawLine(at + QPointF(-2 * MarkRadius, 0), at + QPointF(-MarkRadius, 0));
        painter->drawLine(at + QPointF(MarkRadius, 0), at + QPointF(2 * MarkRadius, 0));
        painter->drawLine(at + QPointF(0, -2 * MarkRadius), at + QPointF(0, -MarkRadius));
        painter->drawLine(at + QPointF(0, MarkRadius), at + QPointF(0, 2 * MarkRadius));
    }
};

TPairMapPlot::TPairMapPlot(QWidget* parent) : QCustomPlot(parent) {
    UseNumbersOf(*this, QLocale::c());
    MakeKHzAxis(*xAxis, QStringLiteral("IF1, kHz"));
    MakeKHzAxis(*yAxis, QStringLiteral("IF2, kHz"));
    Map = new QCPColorMap(xAxis, yAxis);
    // One flat colour per pair, since blending would show scores that no pair has.
    Map->setInterpolate(false);
    Map->setTightBoundary(true);
    Scale = new QCPColorScale(this);
    Scale->setType(QCPAxis::atRight);
    Scale->axis()->setNumberFormat(QStringLiteral("g"));
    plotLayout()->addElement(0, 1, Scale);
    // From here on the map and the scale keep the same gradient and data range, so the
    // setDataRange call in SetValues moves the scale too.
    Map->setColorScale(Scale);
    // Blue for the cleanest pairs, red for the worst; set on the scale, which the map follows.
    Scale->setGradient(QCPColorGradient::gpJet);
    // The scale runs as high as the plot area.
    auto* sameHeight = new QCPMarginGroup(this);
    axisRect()->setMarginGroup(QCP::msBottom | QCP::msTop, sameHeight);
    Scale->setMarginGroup(QCP::msBottom | QCP::msTop, sameHeight);

    addLayer(QStringLiteral("marks"), layer(QStringLiteral("main")), limAbove);
    // Made after the layer it names. The plot is its QObject parent and deletes it.
    Hatching = new TPairHatching(this, QStringLiteral("marks"));
    SetScoreLabel(QStringLiteral("Score (sum of 1/order)"));
}

void TPairMapPlot::SetValues(std::shared_ptr<const TPairMapValues> values) {
    ShownValues = std::move(values);
    Hatching->Values = ShownValues;
    QCPColorMapData* data = Map->data();
    if (!ShownValues || ShownValues->Empty()) {
        // The colour scale keeps its last range here, as the data range is set only further down.
        data->clear();
        return;
    }
    const TPairMapValues& grid = *ShownValues;
    data->setSize(grid.IF1Count, grid.IF2Count);
    // The range names the centres of the first and last cells: 11 cells over 1000..1010 lie 1 kHz
    // apart.
    data->setRange(QCPRange(grid.FirstIF1, grid.LastIF1()),
                   QCPRange(grid.FirstIF2, grid.LastIF2()));
    // The scale spans the pairs at which the plan works: the others are hatched over anyway.
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (std::int32_t i1 = 0; i1 < grid.IF1Count; ++i1) {
        for (std::int32_t i2 = 0; i2 < grid.IF2Count; ++i2) {
            const std::size_t i = grid.IndexOf(i1, i2);
            data->setCell(i1, i2, grid.Quality[i]);
            if (grid.Feasible[i]) {
                lowest = std::min(lowest, grid.Quality[i]);
                highest = std::max(highest, grid.Quality[i]);
            }
        }
    }
    // The infinities are still in place when the plan works at no pair; the range then becomes
    // 0..1.
    if (!(lowest <= highest))
        lowest = highest = 0;
    // Equal scores would give a range of no width, so 4..4 becomes 4..5.
    if (highest <= lowest)
        highest = lowest + 1;
    Map->setDataRange(QCPRange(lowest, highest));
}

void TPairMapPlot::SetMark(TPairMark mark) {
    // Held twice: here for Mark(), and in the layerable for drawing.
    ShownMark = mark;
    Hatching->Mark = mark;
}

void TPairMapPlot::SetScoreLabel(const QString& label) {
    Scale->axis()->setLabel(label);
}

void TPairMapPlot::ShowRange(std::int32_t first1, std::int32_t last1, std::int32_t first2,
                             std::int32_t last2) {
    ShowKHzRange(*xAxis, first1, last1);
    ShowKHzRange(*yAxis, first2, last2);
}

std::int64_t TPairMapPlot::IF1At(double pixelX) const {
    return KHzAt(*xAxis, pixelX);
}

std::int64_t TPairMapPlot::IF2At(double pixelY) const {
    return KHzAt(*yAxis, pixelY);
}

} // namespace tarnwick
