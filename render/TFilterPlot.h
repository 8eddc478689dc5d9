#pragma once

#include "FilterPicture.h"

#include <qcustomplot.h>

namespace tarnwick {

// The filter graph of one band drawn with QCustomPlot: the rejection required (dB) against the
// frequency (MHz, logarithmic), the guard range shaded, the receive and transmit masks as step
// curves and the response of each side's Butterworth filter over its mask; with a filter on the
// band, its rejection over the masks and the entries it falls short of in red. The window shows
// it as a widget; the images render an unshown one.
class TFilterPlot : public QCustomPlot {
  public:
    explicit TFilterPlot(QWidget* parent = nullptr);

    // Shows a picture over the frequencies it spans.
    void SetPicture(TFilterPicture picture);
    // Shows nothing but the axes.
    void Clear();
    const TFilterPicture& Picture() const { return Shown; }
    bool HasPicture() const { return Drawn; }
    // The frequency (MHz) at a pixel column.
    double MHzAt(double pixelX) const;

  private:
    void SetFrequencyRange(double lo, double hi);
    void ResampleFilters();
    void ShowShortfalls();
    void FitValueAxis();

    TFilterPicture Shown;
    bool Drawn = false;
    bool Placing = false; // the program sets the frequency range
    QCPItemRect* Guard = nullptr;
    QCPCurve* RxMask = nullptr;
    QCPCurve* TxMask = nullptr;
    QCPGraph* RxFilter = nullptr;
    QCPGraph* TxFilter = nullptr;
    QCPGraph* BandFilter = nullptr;
    QCPCurve* Shortfalls = nullptr;
};

} // namespace tarnwick
