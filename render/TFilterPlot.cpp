#include "render/TFilterPlot.h"

#include "engine/TextConvert.h"
#include "render/FilterStyle.h"
#include "render/LogTicks.h"
#include "render/PlotAxes.h"

#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace tarnwick {

namespace {

// Room above the highest requirement, so that its step stands clear of the frame.
constexpr double HeadRoom = 0.15;
constexpr double EmptyTop = 10; // dB, the value axis without a requirement
// dB: without a requirement the axis fits the band filter's rejection in view, up to this.
constexpr double HighestFilterTop = 150;

QCPCurve* MakeMask(QCustomPlot* plot, const QColor& colour, const QString& name) {
    auto* curve = new QCPCurve(plot->xAxis, plot->yAxis);
    curve->setPen(QPen(colour, FilterMaskWidth));
    curve->setName(name);
    return curve;
}

QCPGraph* MakeFilter(QCustomPlot* plot, const QColor& colour, Qt::PenStyle style) {
    QCPGraph* graph = plot->addGraph();
    graph->setPen(QPen(colour, 1, style));
    graph->setAdaptiveSampling(false);
    return graph;
}

void ShowSteps(QCPCurve* curve, const TMask& mask) {
    curve->setVisible(!mask.empty());
    const TCurvePoints points = MaskSteps(mask);
    QVector<double> keys(points.MHz.begin(), points.MHz.end());
    QVector<double> values(points.Db.begin(), points.Db.end());
    curve->setData(keys, values);
}

void SetPoints(QCPGraph* graph, const TCurvePoints& points) {
    QVector<double> keys(points.MHz.begin(), points.MHz.end());
    QVector<double> values(points.Db.begin(), points.Db.end());
    graph->setData(keys, values, true);
}

// Takes an element out of the plot's layout or puts it back in the row given (-1: last).
void PlaceInLayout(QCPLayoutGrid* layout, QCPLayoutElement* element, bool shown, int row) {
    const bool placed = element->layout() == layout;
    element->setVisible(shown);
    if (shown && !placed) {
        if (row < 0)
            row = layout->rowCount();
        layout->insertRow(row);
        layout->addElement(row, 0, element);
    } else if (!shown && placed) {
        layout->take(element);
        layout->simplify();
    }
    // The lines above and below the plot area take the height they need; it takes the rest.
    for (int i = 0; i < layout->rowCount(); ++i)
        layout->setRowStretchFactor(i,
                                    qobject_cast<QCPAxisRect*>(layout->element(i, 0)) ? 1 : 0.001);
}

double Highest(const TMask& mask) {
    double highest = 0;
    for (const TMaskInterval& stretch : mask)
        highest = std::max(highest, stretch.Required);
    return highest;
}

} // namespace

QString BandFilterName(const TBandFilter& filter, const QLocale& numbers) {
    if (const TButterworthModel* model = filter.Model())
        return QStringLiteral("Band filter: %1-pole model %2..%3 kHz")
            .arg(model->Poles)
            .arg(numbers.toString(model->LoKHz, 'g', 12), numbers.toString(model->HiKHz, 'g', 12));
    if (filter.Name.empty())
        return QStringLiteral("Band filter");
    return QStringLiteral("Band filter: ") +
           QFileInfo(QString::fromStdString(filter.Name)).fileName();
}

TFilterPlot::TFilterPlot(QWidget* parent) : QCustomPlot(parent) {
    UseNumbersOf(*this, QLocale::c());

    xAxis->setScaleType(QCPAxis::stLogarithmic);
    xAxis->setTicker(QSharedPointer<TLogTicker>::create());
    xAxis->grid()->setSubGridVisible(true);
    xAxis->setNumberFormat(QStringLiteral("g"));
    xAxis->setLabel(QStringLiteral("Frequency, MHz"));

    // Under the grid lines, so that they run on across the guard range.
    addLayer(QStringLiteral("guard"), layer(QStringLiteral("grid")), limBelow);
    Guard = new QCPItemRect(this);
    Guard->setLayer(QStringLiteral("guard"));
    Guard->setPen(Qt::NoPen);
    Guard->setBrush(FilterGuardColor);
    Guard->topLeft->setTypeY(QCPItemPosition::ptAxisRectRatio);
    Guard->bottomRight->setTypeY(QCPItemPosition::ptAxisRectRatio);
    Guard->setVisible(false);
    GuardKey = new QCPBars(xAxis, yAxis);
    GuardKey->setPen(Qt::NoPen);
    GuardKey->setBrush(FilterGuardColor);
    GuardKey->setName(QStringLiteral("Guard range"));

    // Dashes and dots: where both filters need the same poles, both lines still show.
    RxFilter = MakeFilter(this, FilterRxColor, Qt::DashLine);
    TxFilter = MakeFilter(this, FilterTxColor, Qt::DotLine);
    RxMask = MakeMask(this, FilterRxColor, QStringLiteral("RX mask"));
    TxMask = MakeMask(this, FilterTxColor, QStringLiteral("TX mask"));
    // Over the masks, so that where the filter falls short its line shows under the step.
    BandFilter = MakeFilter(this, FilterBandColor, Qt::SolidLine);
    BandFilter->setPen(QPen(FilterBandColor, FilterBandWidth));
    BandFilter->setAdaptiveSampling(true); // a measured curve may hold 100,000 points
    Shortfalls = new QCPCurve(xAxis, yAxis);
    Shortfalls->setPen(QPen(FilterShortColor, FilterShortWidth, Qt::SolidLine, Qt::FlatCap));
    Shortfalls->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssDisc, FilterShortColor, FilterShortDot));
    Shortfalls->setName(QStringLiteral("Short of requirement"));

    QFont titleFont = font();
    titleFont.setBold(true);
    TitleLine = new QCPTextElement(this, QString(), titleFont);
    TitleLine->setVisible(false);
    // The legend below the plot area, where it never hides a curve.
    axisRect()->insetLayout()->take(legend);
    legend->setFont(font());
    legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    legend->setIconSize(24, 12);
    legend->setBorderPen(Qt::NoPen);
    legend->setMargins(QMargins(4, 0, 4, 2));
    legend->setVisible(false);
    Clear();

    connect(xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this] {
        if (!Placing)
            ResampleFilters();
    });
}

void TFilterPlot::SetPicture(TFilterPicture picture) {
    Shown = std::move(picture);
    Drawn = true;
    if (Shown.GuardRange) {
        Guard->topLeft->setCoords(static_cast<double>(Shown.GuardRange->P1), 0);
        Guard->bottomRight->setCoords(static_cast<double>(Shown.GuardRange->P2), 1);
    }
    Guard->setVisible(Shown.GuardRange.has_value());
    ShowSteps(RxMask, Shown.RxMask);
    ShowSteps(TxMask, Shown.TxMask);
    const auto poles = [](const std::optional<std::int64_t>& count, const QString& side) {
        return count ? QStringLiteral("%1 filter, %2")
                           .arg(side, QString::fromStdString(CountText(*count, "pole")))
                     : QString();
    };
    RxFilter->setName(poles(Shown.RxPoles, Words.RxSide));
    TxFilter->setName(poles(Shown.TxPoles, QStringLiteral("TX")));
    BandFilter->setName(Shown.BandFilter ? BandFilterName(Shown.BandFilter->Filter, locale())
                                         : QString());
    yAxis->setLabel(Shown.BandFilter ? QStringLiteral("Rejection, dB")
                                     : QStringLiteral("Required rejection, dB"));
    ShowShortfalls();
    const auto span = PictureSpan(Shown);
    if (span)
        SetFrequencyRange(span->first, span->second);
    else
        ResampleFilters();
    FitValueAxis();
}

void TFilterPlot::SetWords(TWords words) {
    Words = std::move(words);
    GuardKey->setName(Words.Shade);
    RxMask->setName(Words.RxMask);
}

void TFilterPlot::SetLinearAxis(bool linear) {
    if (linear == LinearAxis())
        return;
    xAxis->setScaleType(linear ? QCPAxis::stLinear : QCPAxis::stLogarithmic);
    if (linear)
        xAxis->setTicker(QSharedPointer<QCPAxisTicker>::create());
    else
        xAxis->setTicker(QSharedPointer<TLogTicker>::create());
    xAxis->grid()->setSubGridVisible(!linear);
}

bool TFilterPlot::LinearAxis() const {
    return xAxis->scaleType() == QCPAxis::stLinear;
}

void TFilterPlot::SetTitle(const QString& title) {
    TitleLine->setText(title);
    PlaceInLayout(plotLayout(), TitleLine, !title.isEmpty(), 0);
}

QString TFilterPlot::Title() const {
    return TitleLine->visible() ? TitleLine->text() : QString();
}

void TFilterPlot::resizeEvent(QResizeEvent* event) {
    QCustomPlot::resizeEvent(event);
    ShowLegend(); // as many entries to a line as the new width takes
}

void TFilterPlot::Clear() {
    Shown = {};
    Drawn = false;
    Guard->setVisible(false);
    ShowSteps(RxMask, {});
    ShowSteps(TxMask, {});
    ShowShortfalls();
    yAxis->setLabel(QStringLiteral("Required rejection, dB"));
    SetFrequencyRange(1, 100);
    FitValueAxis();
}

double TFilterPlot::MHzAt(double pixelX) const {
    return xAxis->pixelToCoord(pixelX);
}

// The filters' responses cover exactly the frequencies in view, however far it is zoomed.
// The lines are resampled once for the new range, whether or not the axis reports a change.
void TFilterPlot::SetFrequencyRange(double lo, double hi) {
    Placing = true;
    xAxis->setRange(lo, hi);
    Placing = false;
    ResampleFilters();
}

void TFilterPlot::ResampleFilters() {
    const QCPRange view = xAxis->range();
    const auto show = [&](QCPGraph* graph, const std::optional<std::int64_t>& poles) {
        const bool drawn = poles && Shown.Passband && view.lower > 0 && view.upper > view.lower;
        graph->setVisible(drawn);
        if (!drawn) {
            graph->data()->clear();
            return;
        }
        SetPoints(graph, ButterworthCurve(*Shown.Passband, *poles, view.lower, view.upper,
                                          FilterCurvePoints));
    };
    show(RxFilter, Shown.RxPoles);
    show(TxFilter, Shown.TxPoles);
    const bool banded = Shown.BandFilter && view.lower > 0 && view.upper > view.lower;
    BandFilter->setVisible(banded);
    if (banded)
        SetPoints(BandFilter,
                  RejectionCurve(*Shown.BandFilter, view.lower, view.upper, FilterCurvePoints));
    else
        BandFilter->data()->clear();
    ShowLegend();
}

// The lines drawn, in one order whatever is shown, as many to a legend line as the width takes;
// no legend at all when nothing is drawn.
void TFilterPlot::ShowLegend() {
    GuardKey->setVisible(Guard->visible());
    QCPAbstractPlottable* const order[] = {GuardKey, RxMask,     RxFilter,  TxMask,
                                           TxFilter, BandFilter, Shortfalls};
    std::vector<QCPAbstractPlottable*> shown;
    for (QCPAbstractPlottable* line : order) {
        if (line->visible())
            shown.push_back(line);
    }
    legend->clearItems();
    PlaceInLayout(plotLayout(), legend, !shown.empty(), -1);
    const int room = width();
    for (auto columns = static_cast<int>(shown.size()); columns >= 1; --columns) {
        legend->clearItems();
        legend->setWrap(columns);
        for (QCPAbstractPlottable* line : shown)
            line->addToLegend(legend);
        if (legend->minimumOuterSizeHint().width() <= room)
            break;
    }
}

// Each entry a stroke at its requirement across its range, apart from the next.
void TFilterPlot::ShowShortfalls() {
    QVector<double> keys;
    QVector<double> values;
    for (const TMaskInterval& entry : Shown.Shortfalls) {
        const double lo = std::max(entry.Lo, LowestGraphMHz);
        if (!keys.isEmpty()) {
            keys << lo;
            values << qQNaN();
        }
        keys << lo << std::max(entry.Hi, LowestGraphMHz);
        values << entry.Required << entry.Required;
    }
    Shortfalls->setData(keys, values);
    Shortfalls->setVisible(!keys.isEmpty());
}

// The requirements set the scale; without any, the band filter's rejection in view does.
void TFilterPlot::FitValueAxis() {
    double highest = std::max(Highest(Shown.RxMask), Highest(Shown.TxMask));
    if (!(highest > 0) && BandFilter->visible()) {
        bool found = false;
        const QCPRange range = BandFilter->getValueRange(found);
        if (found)
            highest = std::min(range.upper, HighestFilterTop);
    }
    yAxis->setRange(0, highest > 0 ? (1 + HeadRoom) * highest : EmptyTop);
}

} // namespace tarnwick
