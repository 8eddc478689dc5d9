#pragma once

#include "engine/BandPlan.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

namespace tarnwick {

// The most band names a tip lists; the rest are counted.
inline constexpr int MaxTipBandNames = 20;

// The names of the bands at those indices (the selected bands without a positive LO at an IF,
// BandsWithoutLO), each in double quotation marks, in plan order; past MaxTipBandNames the rest
// as "... and 380 more".
QStringList BandsWithoutLONames(const TBands& bands, std::span<const std::int32_t> indexes);

// "No positive LO for " and those names, wrapped as a tip line (WrappedTipLine); empty when there
// are none.
QString NoPositiveLOTip(const TBands& bands, std::span<const std::int32_t> indexes);

} // namespace tarnwick
