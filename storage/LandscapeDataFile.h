#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/Error.h"

namespace tarnwick {

// Appends one line of landscape values: the IF (kHz), its quality written so that it reads back
// as the same double (point as decimal separator) and 1 or 0 for whether the plan works there,
// separated by `separator`, ended by LF.
void AppendLandscapeLine(std::string& text, std::int64_t ifKHz, double quality, bool feasible,
                         char separator);

// The landscape as CSV text: the header "IF_kHz,Quality,Feasible", then one line per IF from
// firstIF (kHz) upwards: the IF, its quality written so that it reads back as the same double
// (point as decimal separator) and 1 or 0 for whether the plan works there; lines end in LF.
// quality[i] and feasible[i] belong to firstIF + i; both spans have one length.
std::string LandscapeDataText(std::int32_t firstIF, std::span<const double> quality,
                              std::span<const std::uint8_t> feasible);

// Writes that text to the file, replacing any old file in one step; on failure (TError "Cannot
// create file \"<name>\". <the system's reason>") the previous file is left as it was.
void SaveLandscapeData(const std::string& fileName, std::int32_t firstIF,
                       std::span<const double> quality, std::span<const std::uint8_t> feasible);

} // namespace tarnwick
