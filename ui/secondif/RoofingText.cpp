/*
 * Turns the results of the roofing filter calculation into display text: a graph title, a line per
 * entry, a tip over a frequency span and a one-line summary. The tip is built from the entry
 * lines, so both word an entry alike. The functions keep no state, and the caller supplies the
 * decimal separator.
 */
#include "RoofingText.h"

#include "engine/NumberFormat.h"
#include "engine/RoofingMask.h"
#include "engine/SpurReport.h"
#include "engine/TextConvert.h"

namespace tarnwick {

namespace {

QString Fixed(double value, int decimals, char separator) {
    return QString::fromStdString(FormatFixed(value, decimals, separator));
}

} // namespace

QString RoofingTitleText(std::int32_t if1KHz, const TSecondStage& stage, double target,
                         char separator) {
    // Plain %1 markers format whole numbers without the locale's digit grouping, so 45000 stays
    // 45000.
    return QStringLiteral("Roofing filter   IF1 %1 kHz   IF2 %2 kHz   B %3 kHz   Target %4 dB")
        .arg(if1KHz)
        .arg(stage.IF2)
        .arg(stage.Bandwidth)
        .arg(QString::fromStdString(LevelText(target, separator)));
}

QString RoofingEntryText(const TRoofingEntry& entry, char separator) {
    QString text;
    // The kind and its trailing space go in together, so an entry without a kind starts directly
    // with its frequency.
    if (const QString kind = QString::fromLatin1(SecondKindText(entry.Kind)); !kind.isEmpty())
        text = kind + QLatin1Char(' ');
    text += Fixed(entry.AtIF1, 3, separator) + QStringLiteral(" MHz   ") +
            QString::fromStdString(ProductText(entry.HarmSig, "IF1", entry.HarmLO, "LO2")) +
            QStringLiteral("   order %1").arg(entry.Order);
    // Poles are written only beside a requirement, and "in band" takes precedence over a pole
    // count.
    if (entry.Required) {
        text +=
            QStringLiteral("   ") + Fixed(*entry.Required, 1, separator) + QStringLiteral(" dB");
        if (entry.PolesInBand)
            text += QStringLiteral(", in band");
        else if (entry.Poles)
            text += QStringLiteral(", ") + QString::fromStdString(CountText(*entry.Poles, "pole"));
    }
    return text;
}

QString RoofingTipText(std::span<const TRoofingEntry> entries, double lo, double hi,
                       char separator) {
    const TMaskSetting setting = RoofingMaskSetting(entries, lo, hi);
    if (setting.Entries.empty())
        return {};
    QString text = QStringLiteral("Required %1 dB").arg(Fixed(setting.Required, 1, separator));
    // These are indices into the span given to RoofingMaskSetting, so the lookup must use that
    // same span.
    for (const std::size_t i : setting.Entries)
        text += QLatin1Char('\n') + RoofingEntryText(entries[i], separator);
    return text;
}

QString RoofingSummaryText(std::span<const TRoofingEntry> entries, bool withTable, char separator) {
    if (!withTable)
        return QStringLiteral("Roofing filter: levels need a mixer spur table");
    const TRoofingNeeds needs = RoofingNeedsOf(entries);
    if (needs.InBand)
        return QStringLiteral("Roofing filter: in band");
    // Past this test needs.Poles holds a value, which the dereferences below rely on.
    if (!needs.Poles)
        return QStringLiteral("Roofing filter: no rejection needed");
    // The entry that needs the most poles, the lowest in frequency among equals.
    const TRoofingEntry* setter = nullptr;
    for (const TRoofingEntry& entry : entries) {
        // The !setter test keeps the first match: with pole counts 2, 4, 4 the second entry is
        // named.
        if (entry.Poles && *entry.Poles == *needs.Poles && !setter)
            setter = &entry;
    }
    QString text = QStringLiteral("Roofing filter: ") +
                   QString::fromStdString(CountText(*needs.Poles, "pole"));
    // Without a matching entry the line ends after the pole count.
    if (setter) {
        const QString kind = QString::fromLatin1(SecondKindText(setter->Kind));
        text += QStringLiteral(" (") + (kind.isEmpty() ? QStringLiteral("response") : kind) +
                QStringLiteral(" at ") + Fixed(setter->AtIF1, 3, separator) +
                QStringLiteral(" MHz)");
    }
    return text;
}

} // namespace tarnwick
