#pragma once

#include "engine/BandPlan.h"
#include "engine/Error.h"
#include "engine/FilterRequirements.h"

#include <span>
#include <string>
#include <string_view>

namespace tarnwick {

// The responses and emissions as CSV text: "# " and the comment on the first line when there is
// one (what the entries were worked out for), then the header
// "Band,Side,Kind,Product,FreqLo_MHz,FreqHi_MHz,Order,Level_dBc,Required_dB,Poles,InBand,
// Rejection_dB,Margin_dB,BeyondData" (one line), then one line per entry in the order given: the
// name of its band in `bands` (quoted as CSV quotes a field holding a comma, quote or line
// break), RX or TX, the kind ("" for none), the product, the range (MHz), the order, the level and
// requirement (empty without a table), the poles (empty without a figure, "in band" where no
// filter can), InBand 1 or 0, then the band filter's least rejection over the range, the margin
// (rejection - requirement) and 1 or 0 for a range beyond a curve's data (all three empty where
// the band has no filter or there is no table). Numbers are the shortest text that reads back as
// the same double, with a point; lines end in LF.
std::string ResponseTableText(std::span<const TResponse* const> entries, const TBands& bands,
                              std::string_view comment = {});

// Writes that text to the file, replacing any old file in one step; on failure (TError "Cannot
// create file \"<name>\". <the system's reason>") the previous file is left as it was.
void SaveResponseTable(const std::string& fileName, std::span<const TResponse* const> entries,
                       const TBands& bands, std::string_view comment = {});

} // namespace tarnwick
