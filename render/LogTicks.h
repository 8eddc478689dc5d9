#pragma once

#include <qcustomplot.h>

#include <vector>

namespace tarnwick {

// The ticks of a logarithmic axis over [lo, hi] (0 < lo < hi): labelled at 1, 2 and 5 times each
// power of ten, the other whole multiples (3, 4, 6 .. 9) as unlabelled minor ticks. Over more
// than MaxLabelledDecades decades the labels would crowd, so only the powers of ten are labelled
// and every other multiple is a minor tick.
inline constexpr double MaxLabelledDecades = 6;
struct TLogTicks {
    std::vector<double> Labelled;
    std::vector<double> Minor;
};
TLogTicks LogTicks(double lo, double hi);

// A QCustomPlot ticker that places LogTicks.
class TLogTicker : public QCPAxisTicker {
  public:
    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks,
                  QVector<QString>* tickLabels) override;
};

} // namespace tarnwick
