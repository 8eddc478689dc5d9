/*
 * Turns report rows into lists of cells and those into tab-separated text for the spur list file.
 */
#include "storage/SpurListFile.h"

#include "engine/NumberFormat.h"
#include "storage/AtomicFile.h"

namespace tarnwick {

TSpurListRow ReportCells(const TBadFreqInfo& row, char separator) {
    // The order must match ReportCellNames. A row without a level has seven cells, not an empty
    // eighth.
    TSpurListRow cells{row.BandName,  row.Mode,    row.SpurFreq, row.LOFreq,
                       row.OrderText, row.Product, row.Details};
    if (row.Level)
        cells.push_back(LevelText(*row.Level, separator));
    return cells;
}

std::string SpurListLine(const TSpurListRow& row) {
    // Needs at least one cell; starting with it keeps a tab from the front of the line.
    std::string line = row[0];
    for (std::size_t cell = 1; cell < row.size(); ++cell) {
        line += '\t';
        line += row[cell];
    }
    return line;
}

std::string SpurListText(const std::vector<TSpurListRow>& rows) {
    std::string text;
    for (const TSpurListRow& row : rows) {
        text += SpurListLine(row);
        text += "\r\n";
    }
    return text;
}

void SaveSpurList(const std::string& fileName, const std::vector<TSpurListRow>& rows) {
    SaveFileAtomically(fileName, SpurListText(rows));
}

} // namespace tarnwick
