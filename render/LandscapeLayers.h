#pragma once

#include "render/LandscapePicture.h"

#include <qcustomplot.h>

#include <memory>

namespace tarnwick {

// The score curve, reduced to the plot's pixel columns each time it is drawn, so that panning
// a million IFs costs what a thousand do.
class TLandscapeCurve : public QCPGraph {
  public:
    TLandscapeCurve(QCPAxis* keyAxis, QCPAxis* valueAxis);
    void SetValues(std::shared_ptr<const TLandscape> values);

  protected:
    void draw(QCPPainter* painter) override;

  private:
    std::shared_ptr<const TLandscape> Values;
};

// Under the curve: spur-free zones shaded, IFs at which the plan does not work hatched.
class TLandscapeBackdrop : public QCPLayerable {
  public:
    TLandscapeBackdrop(QCustomPlot* plot, const QString& layer);
    void SetValues(std::shared_ptr<const TLandscape> values);

  protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;
    QRect clipRect() const override;

  private:
    std::shared_ptr<const TLandscape> Values;
};

// Over the curve: the current IF as a vertical line, the ranked ranges as bars along the top
// with their places.
class TLandscapeOverlay : public QCPLayerable {
  public:
    TLandscapeOverlay(QCustomPlot* plot, const QString& layer);
    void SetMarks(TLandscapeMarks marks);
    const TLandscapeMarks& Marks() const { return ShownMarks; }

  protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;
    QRect clipRect() const override;

  private:
    TLandscapeMarks ShownMarks;
};

} // namespace tarnwick
