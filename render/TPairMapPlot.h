#pragma once

#include "render/PairMapPicture.h"

#include <qcustomplot.h>

#include <memory>

namespace tarnwick {

class TPairHatching;

// The (IF1, IF2) map drawn with QCustomPlot: the score of each pair as a colour (a scale beside
// the plot names its unit), pairs at which the plan does not work hatched and the pair of the
// main window marked. The window shows it as a widget; the images render an unshown one.
class TPairMapPlot : public QCustomPlot {
  public:
    explicit TPairMapPlot(QWidget* parent = nullptr);

    // Shares the values with the caller; drawing reads them, never changes them.
    void SetValues(std::shared_ptr<const TPairMapValues> values);
    const std::shared_ptr<const TPairMapValues>& Values() const { return ShownValues; }
    void SetMark(TPairMark mark);
    const TPairMark& Mark() const { return ShownMark; }
    // The colour scale's label: what the score sums and its unit.
    void SetScoreLabel(const QString& label);

    // Shows the pairs of IF1 first1..last1 and IF2 first2..last2 (kHz), each cell whole.
    void ShowRange(std::int32_t first1, std::int32_t last1, std::int32_t first2,
                   std::int32_t last2);
    // The whole kHz nearest to a pixel, across (IF1) and up (IF2); beyond the 32-bit IFs, one a
    // few kHz past them.
    std::int64_t IF1At(double pixelX) const;
    std::int64_t IF2At(double pixelY) const;

    QCPColorMap* Map = nullptr;
    QCPColorScale* Scale = nullptr;

  private:
    std::shared_ptr<const TPairMapValues> ShownValues;
    TPairMark ShownMark;
    TPairHatching* Hatching = nullptr;
};

} // namespace tarnwick
