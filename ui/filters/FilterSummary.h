#pragma once

#include "engine/FilterRequirements.h"
#include "engine/FilterTargets.h"

#include <QString>

#include <vector>

namespace tarnwick {

// The Filters page's heading for a band: what its receive and transmit filters need, then with a
// verdict what its own filter leaves, e.g.
// "RX filter: 5 poles (RF-LO=IF)    TX filter: in band    Band filter: worst margin -3.5 dB
// (2*RF-2*LO=-IF)    Passband loss 0.4..3.0 dB"; margins and losses with one decimal and
// `separator`, the verdict and the losses as the requirements give them.
QString FilterSummaryText(const TBandFilterNeeds& needs, const std::vector<TResponse>& entries,
                          char separator);

// The graph's title line: "Band 40m   IF 8867 kHz   Targets: rejection 70 dB, emission limit
// -60 dBc, wanted level -90 dBm", decimals with `separator`.
QString FilterTitleText(const QString& band, std::int32_t ifKHz, const TTargets& targets,
                        char separator);

} // namespace tarnwick
