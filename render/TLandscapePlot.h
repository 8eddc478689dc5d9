#pragma once

#include "engine/QualityScore.h"
#include "render/LandscapePicture.h"

#include <qcustomplot.h>

#include <memory>

namespace tarnwick {

class TLandscapeBackdrop;
class TLandscapeCurve;
class TLandscapeOverlay;

// The value axis's label: what the weighting sums and its unit, "Score (sum of 1/order)",
// "Spur count", "Total level", "Filter poles" or "Shortfall (dB)".
QString LandscapeValueLabel(TWeighting weighting);

// The IF landscape drawn with QCustomPlot: the score against the IF (kHz), spur-free zones
// shaded, IFs at which the plan does not work hatched, the current IF as a vertical line and
// the Scan IF window's ranked ranges along the top. The window shows it as a widget; the images
// render an unshown one. The value axis follows the highest score in view.
class TLandscapePlot : public QCustomPlot {
  public:
    explicit TLandscapePlot(QWidget* parent = nullptr);

    // Shares the values with the caller; drawing reads them, never changes them.
    void SetValues(std::shared_ptr<const TLandscape> values);
    const std::shared_ptr<const TLandscape>& Values() const { return ShownValues; }
    void SetMarks(TLandscapeMarks marks);
    const TLandscapeMarks& Marks() const;
    // Names the weighting the values were scored with on the value axis.
    void SetWeighting(TWeighting weighting);

    // Shows the IFs first..last (kHz), each as wide as the others.
    void ShowRange(std::int32_t firstIF, std::int32_t lastIF);
    // Shows every IF of the values.
    void Fit();
    // The whole IF nearest to a pixel column; beyond the 32-bit IFs, one a few kHz past them.
    std::int64_t IFAt(double pixelX) const;

    // Scales the value axis to the highest score in view; run after the key range changed.
    void FitValueAxis();

  private:
    std::shared_ptr<const TLandscape> ShownValues;
    TLandscapeBackdrop* Backdrop = nullptr;
    TLandscapeCurve* Curve = nullptr;
    TLandscapeOverlay* Overlay = nullptr;
};

} // namespace tarnwick
