/*
 * Words the tip in two steps: BandsWithoutLONames makes a list of bounded length, and
 * NoPositiveLOTip puts the lead text before it and has it wrapped.
 */
#include "NoPositiveLOTip.h"

#include "WrappedTipLine.h"

namespace tarnwick {

QStringList BandsWithoutLONames(const TBands& bands, std::span<const std::int32_t> indexes) {
    QStringList names;
    for (const std::int32_t index : indexes) {
        // Tested before a name is added, so 20 bands show no count and 21 end in "... and 1 more".
        if (names.size() == MaxTipBandNames) {
            names << QStringLiteral("... and %1 more").arg(indexes.size() - MaxTipBandNames);
            break;
        }
        names << QLatin1Char('"') +
                     QString::fromStdString(bands[static_cast<std::size_t>(index)].Name) +
                     QLatin1Char('"');
    }
    return names;
}

QString NoPositiveLOTip(const TBands& bands, std::span<const std::int32_t> indexes) {
    const QStringList names = BandsWithoutLONames(bands, indexes);
    if (names.isEmpty())
        return {};
    return WrappedTipLine(QStringLiteral("No positive LO for "), names, QStringLiteral(", "));
}

} // namespace tarnwick
