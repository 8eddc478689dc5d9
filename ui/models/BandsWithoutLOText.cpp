/*
 * Looks up the name behind each index that BandsWithoutLO returns for the IF and joins them, so
 * every index must lie within bands.
 */
#include "BandsWithoutLOText.h"

#include "PlanFeasibility.h"

#include <QStringList>

namespace tarnwick {

QString BandsWithoutLOText(const TBands& bands, std::int32_t ifKHz) {
    QStringList names;
    for (const std::int32_t index : BandsWithoutLO(bands, ifKHz))
        names << QLatin1Char('"') +
                     QString::fromStdString(bands[static_cast<std::size_t>(index)].Name) +
                     QLatin1Char('"');
    return names.join(QStringLiteral(", "));
}

} // namespace tarnwick
