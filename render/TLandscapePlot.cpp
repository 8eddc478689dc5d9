/*
 * Assembles a plot of score against IF from three drawing objects on layers of their own.
 * SetValues shares one landscape with the backdrop and the curve, while the marks live in the
 * overlay alone. The value axis is refitted whenever the values or the visible IF range change, so
 * callers move only the IF axis.
 */
#include "render/TLandscapePlot.h"

#include "render/LandscapeColumns.h"
#include "render/LandscapeLayers.h"
#include "render/PlotAxes.h"

namespace tarnwick {

namespace {

// Room above the highest score for the ranked ranges' bars, and below 0 so that a clean
// stretch's line stands clear of the axis.
constexpr double HeadRoom = 0.15;
constexpr double FootRoom = 0.04;

} // namespace

QString LandscapeValueLabel(TWeighting weighting) {
    switch (weighting) {
    case TWeighting::wtOrder:
        break;
    case TWeighting::wtCount:
        return QStringLiteral("Spur count");
    case TWeighting::wtLevel:
        return QStringLiteral("Total level");
    case TWeighting::wtPoles:
        return QStringLiteral("Filter poles");
    case TWeighting::wtShortfall:
        return QStringLiteral("Shortfall (dB)");
    }
    return QStringLiteral("Score (sum of 1/order)");
}

TLandscapePlot::TLandscapePlot(QWidget* parent) : QCustomPlot(parent) {
    UseNumbersOf(*this, QLocale::c());

    // Both layers must exist before the objects below name them. Zones go beneath the grid, so
    // that shading leaves the grid lines visible, and marks above the curve's layer.
    addLayer(QStringLiteral("zones"), layer(QStringLiteral("grid")), limBelow);
    addLayer(QStringLiteral("marks"), layer(QStringLiteral("main")), limAbove);
    Backdrop = new TLandscapeBackdrop(this, QStringLiteral("zones"));
    Curve = new TLandscapeCurve(xAxis, yAxis);
    Overlay = new TLandscapeOverlay(this, QStringLiteral("marks"));

    MakeKHzAxis(*xAxis, QStringLiteral("IF, kHz"));
    SetWeighting(TWeighting::wtOrder);
    connect(xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            [this] { FitValueAxis(); });
}

void TLandscapePlot::SetValues(std::shared_ptr<const TLandscape> values) {
    ShownValues = std::move(values);
    Backdrop->SetValues(ShownValues);
    Curve->SetValues(ShownValues);
    // New values leave the IF range alone, so no rangeChanged signal would refit the axis.
    FitValueAxis();
}

void TLandscapePlot::SetMarks(TLandscapeMarks marks) {
    Overlay->SetMarks(std::move(marks));
}

const TLandscapeMarks& TLandscapePlot::Marks() const {
    return Overlay->Marks();
}

void TLandscapePlot::SetWeighting(TWeighting weighting) {
    yAxis->setLabel(LandscapeValueLabel(weighting));
}

void TLandscapePlot::ShowRange(std::int32_t firstIF, std::int32_t lastIF) {
    ShowKHzRange(*xAxis, firstIF, lastIF);
}

void TLandscapePlot::Fit() {
    if (ShownValues && !ShownValues->Quality.empty())
        ShowRange(ShownValues->FirstIF, ShownValues->LastIF());
}

std::int64_t TLandscapePlot::IFAt(double pixelX) const {
    return KHzAt(*xAxis, pixelX);
}

void TLandscapePlot::FitValueAxis() {
    double highest = 0;
    if (ShownValues)
        highest = HighestScore(ShownValues->Quality, ShownValues->FirstIF, xAxis->range().lower,
                               xAxis->range().upper);
    // No values, or only zero scores in view, would give an axis of no height. The negated test
    // also catches NaN.
    if (!(highest > 0))
        highest = 1;
    // A highest score of 20 gives -0.8 to 23, and the fallback of 1 gives -0.04 to 1.15.
    yAxis->setRange(-FootRoom * highest, (1 + HeadRoom) * highest);
}

} // namespace tarnwick
