/*
 * Fills a tip's lines greedily, measuring each item together with the current line in the tip font
 * and starting a new line when it no longer fits.
 */
#include "WrappedTipLine.h"

#include <QFontMetrics>
#include <QToolTip>

namespace tarnwick {

namespace {

const QString Indent = QStringLiteral("    ");

} // namespace

QString WrappedTipLine(const QString& lead, const QStringList& items, const QString& separator) {
    const QFontMetrics metrics(QToolTip::font());
    const QString trimmedSeparator = separator.trimmed();
    QString text;
    QString line = lead;
    bool lineHasItem = false;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // A line that breaks ends with the separator's mark (a comma), not its blanks.
        const QString tail = i + 1 < items.size() ? separator : QString();
        const QString candidate = line + items[i] + tail.trimmed();
        // A line without an item is not broken, so the lead or the indent does not end up alone.
        if (lineHasItem && metrics.horizontalAdvance(candidate) > TipLineWidth) {
            // The previous item left a full separator at the end: "a, b, " loses ", " and gets ","
            // back.
            text += line.chopped(separator.size()) + trimmedSeparator + QLatin1Char('\n');
            line = Indent;
        }
        line += items[i] + tail;
        lineHasItem = true;
    }
    return text + line;
}

} // namespace tarnwick
