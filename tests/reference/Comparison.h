#pragma once

#include "engine/SpurReport.h"
#include "engine/SpurSearch.h"

#include <string>

namespace tarnwick::reference {

// Bit pattern equality: tells 0.0 from -0.0 and catches a last-bit difference.
bool SameBits(double a, double b);

bool SameSpur(const TSpur& a, const TSpur& b);

// Empty when equal, else the first difference written out with hexadecimal doubles.
std::string SpurListDifference(const TSpurs& engine, const TSpurs& reference);
std::string ReportDifference(const TBadFreqInfos& engine, const TBadFreqInfos& reference);

} // namespace tarnwick::reference
