/*
 * Treats an axis as a row of whole-kHz cells, each reaching half a kHz to either side of its key.
 * Ranges and pixel spans use the same half-kHz edges, so neighbouring cells meet without a gap.
 */
#include "render/PlotAxes.h"

#include "render/LandscapeColumns.h"

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace tarnwick {

void UseNumbersOf(QCustomPlot& plot, QLocale locale) {
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    plot.setLocale(locale);
}

void MakeKHzAxis(QCPAxis& axis, const QString& label) {
    axis.setLabel(label);
    axis.setNumberFormat(QStringLiteral("f"));
    axis.setNumberPrecision(0);
}

void ShowKHzRange(QCPAxis& axis, std::int32_t first, std::int32_t last) {
    // 7000 to 7002 shows 6999.5 to 7002.5; a single kHz still gets a range one wide.
    axis.setRange(first - 0.5, last + 0.5);
}

std::int64_t KHzAt(const QCPAxis& axis, double pixel) {
    return std::llround(KeyNearIFs(axis.pixelToCoord(pixel)));
}

std::pair<std::int64_t, std::int64_t> VisibleKHz(const QCPRange& range, std::int64_t firstKHz,
                                                 std::int64_t count) {
    const std::int64_t first = static_cast<std::int64_t>(std::floor(KeyNearIFs(range.lower)));
    const std::int64_t last = static_cast<std::int64_t>(std::ceil(KeyNearIFs(range.upper)));
    // With firstKHz 100 and count 10, a view of 103.2 to 105.7 gives 3 to 6, and one of 120 to 130
    // gives 20 to 9, which is empty.
    return {std::max<std::int64_t>(first - firstKHz, 0), std::min(last - firstKHz, count - 1)};
}

std::pair<int, int> KHzPixelSpan(const QCPAxis& axis, std::int32_t first, std::int32_t last) {
    const QRect area = axis.axisRect()->rect();
    const bool across = axis.orientation() == Qt::Horizontal;
    const double least = (across ? area.left() : area.top()) - 1.0;
    const double most = (across ? area.right() : area.bottom()) + 2.0;
    const auto at = [&](double key) {
        return static_cast<int>(std::lround(std::clamp(axis.coordToPixel(key), least, most)));
    };
    const int a = at(first - 0.5);
    const int b = at(last + 0.5);
    // Pixels grow downwards while values usually grow upwards, so on a vertical axis the first kHz
    // can have the larger pixel.
    return {std::min(a, b), std::max(a, b)};
}

} // namespace tarnwick
