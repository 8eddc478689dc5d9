#pragma once

#include "engine/BandPlan.h"
#include "engine/SpurReport.h"
#include "engine/SpurSearch.h"

#include <cstdint>
#include <string>

namespace tarnwick::reference {

std::string CoefPrefix(std::int32_t c);

std::string ProductText(std::int32_t c1, const std::string& s1, std::int32_t c2,
                        const std::string& s2);

// Report rows with folding, band shading and the optional re-sort by order; numbers with a
// point. An "RX/TX" row's Details use the LO (FreqLo - m*IF)/n, or FreqLo alone when n = 0.
TBadFreqInfos BuildReport(const TSpurs& spurs, const TBands& bands, double ifMHz, bool showAll,
                          bool sortByOrder);

} // namespace tarnwick::reference
