#pragma once

#include "engine/Error.h"
#include "engine/SpurReport.h"

#include <array>
#include <string>
#include <vector>

namespace tarnwick {

// The cells of one report row as the report list shows them: band, mode, spur frequency, LO
// frequency, order, product, details, and with a mixer table an eighth, the level (dBc).
using TSpurListRow = std::vector<std::string>;

// The level written with the decimal separator the row's other numbers have.
TSpurListRow ReportCells(const TBadFreqInfo& row, char separator = '.');

// The names of those cells in order, as the command line's JSON and Python's records give them:
// the report row's fields that hold them, "Level" for the eighth.
inline constexpr std::array<const char*, 8> ReportCellNames = {
    "BandName", "Mode", "SpurFreq", "LOFreq", "OrderText", "Product", "Details", "Level"};

// The cells joined by tabs, without a line end.
std::string SpurListLine(const TSpurListRow& row);

// All rows, each line ended by CR LF; an empty list gives an empty text.
std::string SpurListText(const std::vector<TSpurListRow>& rows);

// Writes the spur list file. The new content replaces any old file in one step; on failure
// (TError "Cannot create file \"<name>\". <the system's reason>") the previous file is left as
// it was.
void SaveSpurList(const std::string& fileName, const std::vector<TSpurListRow>& rows);

} // namespace tarnwick
