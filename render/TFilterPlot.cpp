#include "TFilterPlot.h"

#include "FilterStyle.h"

#include <algorithm>

namespace tarnwick {

namespace {

// Room above the highest requirement, so that its step stands clear of the frame.
constexpr double HeadRoom = 0.15;
constexpr double EmptyTop = 10; // dB, the value axis without a requirement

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

// A line without anything to show leaves the legend.
void ShowInLegend(QCPAbstractPlottable* line, bool shown) {
    if (shown)
        line->addToLegend();
    else
        line->removeFromLegend();
}

void ShowSteps(QCPCurve* curve, const TMask& mask) {
    ShowInLegend(curve, !mask.empty());
    const TCurvePoints points = MaskSteps(mask);
    QVector<double> keys(points.MHz.begin(), points.MHz.end());
    QVector<double> values(points.Db.begin(), points.Db.end());
    curve->setData(keys, values);
}

double Highest(const TMask& mask) {
    double highest = 0;
    for (const TMaskInterval& stretch : mask)
        highest = std::max(highest, stretch.Required);
    return highest;
}

} // namespace

TFilterPlot::TFilterPlot(QWidget* parent) : QCustomPlot(parent) {
    QLocale numbers = QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    setLocale(numbers);

    xAxis->setScaleType(QCPAxis::stLogarithmic);
    xAxis->setTicker(QSharedPointer<QCPAxisTickerLog>::create());
    xAxis->setNumberFormat(QStringLiteral("g"));
    xAxis->setLabel(QStringLiteral("Frequency, MHz"));
    yAxis->setLabel(QStringLiteral("Required rejection, dB"));

    // Under the grid lines, so that they run on across the guard range.
    addLayer(QStringLiteral("guard"), layer(QStringLiteral("grid")), limBelow);
    Guard = new QCPItemRect(this);
    Guard->setLayer(QStringLiteral("guard"));
    Guard->setPen(Qt::NoPen);
    Guard->setBrush(FilterGuardColor);
    Guard->topLeft->setTypeY(QCPItemPosition::ptAxisRectRatio);
    Guard->bottomRight->setTypeY(QCPItemPosition::ptAxisRectRatio);
    Guard->setVisible(false);

    // Dashes and dots: where both filters need the same poles, both lines still show.
    RxFilter = MakeFilter(this, FilterRxColor, Qt::DashLine);
    TxFilter = MakeFilter(this, FilterTxColor, Qt::DotLine);
    RxMask = MakeMask(this, FilterRxColor, QStringLiteral("RX mask"));
    TxMask = MakeMask(this, FilterTxColor, QStringLiteral("TX mask"));
    legend->setVisible(true);
    legend->setFont(font());
    axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
    Clear();

    connect(xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            [this] { ResampleFilters(); });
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
    const auto poles = [](const std::optional<std::int64_t>& count, const char* side) {
        return count ? QStringLiteral("%1 filter, %2 poles").arg(QLatin1String(side)).arg(*count)
                     : QString();
    };
    RxFilter->setName(poles(Shown.RxPoles, "RX"));
    TxFilter->setName(poles(Shown.TxPoles, "TX"));
    const auto span = PictureSpan(Shown);
    if (span)
        xAxis->setRange(span->first, span->second);
    ResampleFilters();
    FitValueAxis();
}

void TFilterPlot::Clear() {
    Shown = {};
    Drawn = false;
    Guard->setVisible(false);
    ShowSteps(RxMask, {});
    ShowSteps(TxMask, {});
    xAxis->setRange(1, 100);
    ResampleFilters();
    FitValueAxis();
}

double TFilterPlot::MHzAt(double pixelX) const {
    return xAxis->pixelToCoord(pixelX);
}

// The filters' responses cover exactly the frequencies in view, however far it is zoomed.
void TFilterPlot::ResampleFilters() {
    const QCPRange view = xAxis->range();
    const auto show = [&](QCPGraph* graph, const std::optional<std::int64_t>& poles) {
        const bool drawn = poles && Shown.Passband && view.lower > 0 && view.upper > view.lower;
        graph->setVisible(drawn);
        ShowInLegend(graph, drawn);
        if (!drawn) {
            graph->data()->clear();
            return;
        }
        const TCurvePoints points =
            ButterworthCurve(*Shown.Passband, *poles, view.lower, view.upper, FilterCurvePoints);
        QVector<double> keys(points.MHz.begin(), points.MHz.end());
        QVector<double> values(points.Db.begin(), points.Db.end());
        graph->setData(keys, values, true);
    };
    show(RxFilter, Shown.RxPoles);
    show(TxFilter, Shown.TxPoles);
}

void TFilterPlot::FitValueAxis() {
    const double highest = std::max(Highest(Shown.RxMask), Highest(Shown.TxMask));
    yAxis->setRange(0, highest > 0 ? (1 + HeadRoom) * highest : EmptyTop);
}

} // namespace tarnwick
