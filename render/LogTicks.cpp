/*
 * Splits the multiples of each power of ten within a range into labelled and minor ticks, and
 * hands both lists to QCustomPlot through the ticker, which makes text only for the labelled ones.
 */
#include "render/LogTicks.h"

#include <cmath>

namespace tarnwick {

TLogTicks LogTicks(double lo, double hi) {
    TLogTicks ticks;
    // Written as negations so that a NaN bound gives no ticks either.
    if (!(lo > 0) || !(hi > lo))
        return ticks;
    const bool crowded = std::log10(hi / lo) > MaxLabelledDecades;
    // Rounding outwards takes in the partial decades at both ends: 3 to 40 walks the powers 1, 10
    // and 100, and the bounds check below then keeps 3 to 9 and 10, 20, 30, 40.
    const int first = static_cast<int>(std::floor(std::log10(lo)));
    const int last = static_cast<int>(std::ceil(std::log10(hi)));
    for (int decade = first; decade <= last; ++decade) {
        const double power = std::pow(10.0, decade);
        for (int multiple = 1; multiple <= 9; ++multiple) {
            const double at = multiple * power;
            if (at < lo || at > hi)
                continue;
            const bool labelled = multiple == 1 || (!crowded && (multiple == 2 || multiple == 5));
            (labelled ? ticks.Labelled : ticks.Minor).push_back(at);
        }
    }
    return ticks;
}

void TLogTicker::generate(const QCPRange& range, const QLocale& locale, QChar formatChar,
                          int precision, QVector<double>& ticks, QVector<double>* subTicks,
                          QVector<QString>* tickLabels) {
    const TLogTicks placed = LogTicks(range.lower, range.upper);
    ticks = QVector<double>(placed.Labelled.begin(), placed.Labelled.end());
    if (subTicks)
        *subTicks = QVector<double>(placed.Minor.begin(), placed.Minor.end());
    if (tickLabels)
        *tickLabels = createLabelVector(ticks, locale, formatChar, precision);
}

} // namespace tarnwick
