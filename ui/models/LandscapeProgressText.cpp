/*
 * Builds the status line of a running computation, adding a time left extrapolated from the pace
 * so far.
 */
#include "LandscapeProgressText.h"

#include <algorithm>

namespace tarnwick {

namespace {

// Before this the pace says little, so no time left is guessed.
constexpr std::int64_t EstimateAfterMs = 1000;

} // namespace

QString LandscapeProgressText(std::int64_t done, std::int64_t total, std::int64_t elapsedMs,
                              const QString& unit) {
    QString text = QStringLiteral("Computing ...");
    if (total <= 0)
        return text;
    text += QStringLiteral(" %1 of %2 %3").arg(done).arg(total).arg(unit);
    if (done > 0 && done < total && elapsedMs >= EstimateAfterMs) {
        // With 200 of 1000 done in 2000 ms, 2000 * 800 / 200 gives 8000 ms, shown as "8 s".
        const double left = static_cast<double>(elapsedMs) * static_cast<double>(total - done) /
                            static_cast<double>(done);
        text += QStringLiteral(", about ") + TimeLeftText(static_cast<std::int64_t>(left)) +
                QStringLiteral(" left");
    }
    return text;
}

QString TimeLeftText(std::int64_t milliseconds) {
    // Seconds round up, so 1001 ms reads "2 s".
    const std::int64_t seconds = std::max<std::int64_t>(1, (milliseconds + 999) / 1000);
    if (seconds < 60)
        return QStringLiteral("%1 s").arg(seconds);
    // Minutes round to the nearest: 89 s reads "1 min", 90 s "2 min", and 3570 s already "1 h 0
    // min".
    const std::int64_t minutes = (seconds + 30) / 60;
    if (minutes < 60)
        return QStringLiteral("%1 min").arg(minutes);
    return QStringLiteral("%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
}

} // namespace tarnwick
