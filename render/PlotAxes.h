#pragma once

#include <QLocale>

#include <cstdint>
#include <utility>

class QCPAxis;
class QCPRange;
class QCustomPlot;

namespace tarnwick {

// What the window's plots and their images share on their axes.

// The plot's tick labels in the numbers of `locale`, without group separators.
void UseNumbersOf(QCustomPlot& plot, QLocale locale);

// An axis of whole kHz (IFs), labelled "<label>" and ticked without decimals.
void MakeKHzAxis(QCPAxis& axis, const QString& label);

// Shows the kHz first..last, each as wide as the others.
void ShowKHzRange(QCPAxis& axis, std::int32_t first, std::int32_t last);

// The whole kHz nearest to a pixel of the axis; beyond the 32-bit IFs, one a few kHz past them.
std::int64_t KHzAt(const QCPAxis& axis, double pixel);

// [first, last] of the indices of kHz firstKHz + i (0 <= i < count) that the range shows, with one
// to spare at each end; empty (first > last) when none lies there.
std::pair<std::int64_t, std::int64_t> VisibleKHz(const QCPRange& range, std::int64_t firstKHz,
                                                 std::int64_t count);

// Pixels [lo, hi) that the kHz first..last cover on an axis, kept one pixel beyond the axis
// rectangle so that far-off keys cannot overflow.
std::pair<int, int> KHzPixelSpan(const QCPAxis& axis, std::int32_t first, std::int32_t last);

} // namespace tarnwick
