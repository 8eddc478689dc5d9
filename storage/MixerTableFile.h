#pragma once

#include "engine/Error.h"
#include "engine/MixerTable.h"

#include <string>
#include <string_view>

namespace tarnwick {

// Mixer tables as CSV or TSV text in the layout makers publish: the first row holds the LO
// harmonics 0..N, the first column the signal harmonics 0..M (the corner cell is free), the
// other cells the rejection in dB below the wanted output; an empty cell or 99 means "not given",
// a cell ">x" is read as x (a bound: at least x dB down). Some makers print the table the other
// way round, the LO harmonics down the rows.

// Which harmonics a table file lists down its rows.
enum class TTableRows { trSignal, trLO };

// Reads a table. Cells are separated by tabs when the first line holds one, else by ";" when it
// holds one, else by ","; a cell may be in double quotes; with tabs or ";" a decimal comma is read
// as a point. Line ends CR LF, LF or CR; a UTF-8 mark in front and blank lines at the end are
// ignored. Fails (TError "Row <r>, column <c>: <problem>", counted from 1 as a spreadsheet shows
// them) for a cell that is not a number, a negative value, a row longer or shorter than the
// first, more than 26 signal or LO harmonics, a header that is not 0, 1, 2, ..., and an empty
// table. With rows = trLO the rows are LO harmonics and the table is transposed on reading; the
// messages still count the rows and columns of the text.
TMixerTable ParseMixerTable(std::string_view text, TTableRows rows = TTableRows::trSignal);

// The table as text with the given separator (',' or '\t'), every line ended by CR LF; a cell not
// given is empty.
std::string MixerTableText(const TMixerTable& table, char separator);

// Reads a table file; a file that is missing, cannot be read, is no regular file or is too large
// fails (TFileError "Cannot open file \"<name>\". <reason>", ReadFileText).
TMixerTable ReadMixerTable(const std::string& fileName, TTableRows rows = TTableRows::trSignal);

// Writes a table file, tab-separated when the name ends in ".tsv" or ".txt", else comma-separated.
// The content replaces any old file in one step; on failure (TFileError "Cannot create file
// \"<name>\". <reason>") the old file stays as it was.
void WriteMixerTable(const std::string& fileName, const TMixerTable& table);

} // namespace tarnwick
