#pragma once

#include "engine/BandPlan.h"
#include "engine/Error.h"
#include "engine/SecondStage.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tarnwick {

// One row of a chain table: a chain entry or a birdie.
using TChainTableRow = std::variant<const TChainEntry*, const TBirdie*>;

// The chain entries and birdies as CSV text: "# " and the comment on the first line when there is
// one, then the header "Band,Kind,AtIF1_MHz,FreqLo_MHz,FreqHi_MHz,Product,Order,InBand,Level_dBc,
// Required_dB,Poles" (one line), then one line per row in the order given: its band's name in
// `bands` (quoted as CSV quotes a field holding a comma, quote or line break), the kind ("" for
// none, "birdie" for a birdie), the frequency at the first IF (empty for a birdie), the RF range
// (a birdie's tuned frequency twice), the product (2*IF1-3*LO2, or a birdie's 3*LO1-2*LO2), the
// order, InBand 1 or 0 (1 for a birdie), the level, requirement and the roofing filter's poles
// (empty without a table or for a birdie, "in band" where no roofing filter can). Numbers are the
// shortest text that reads back as the same double, with a point; lines end in LF.
std::string ChainTableText(std::span<const TChainTableRow> rows, const TBands& bands,
                           std::string_view comment = {});

// Writes that text to the file, replacing any old file in one step; on failure (TError "Cannot
// create file \"<name>\". <the system's reason>") the previous file is left as it was.
void SaveChainTable(const std::string& fileName, std::span<const TChainTableRow> rows,
                    const TBands& bands, std::string_view comment = {});

} // namespace tarnwick
