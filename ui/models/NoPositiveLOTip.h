#pragma once

#include "BandPlan.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace tarnwick {

// The most band names a tip lists; the rest are counted.
inline constexpr int MaxTipBandNames = 20;

// The names of the selected bands that would have no positive LO at the IF (kHz), each in
// double quotation marks, in plan order; past MaxTipBandNames the rest as "... and 380 more".
QStringList BandsWithoutLONames(const TBands& bands, std::int32_t ifKHz);

// "No positive LO for " and those names, wrapped as a tip line (WrappedTipLine); empty when the
// plan works at the IF.
QString NoPositiveLOTip(const TBands& bands, std::int32_t ifKHz);

} // namespace tarnwick
