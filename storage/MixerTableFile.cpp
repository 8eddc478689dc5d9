/*
 * Turns mixer table text into a TMixerTable and back, and carries both directions to and from
 * files. Reading runs one way: the text is cut into lines, the first line settles the separator
 * and the number of cells, and each later line is split, checked against that first line and
 * stored cell by cell. Rows and columns are counted from 0 inside, and a problem is thrown at the
 * first cell that shows it, so no partly filled table is returned. The checks on the line and cell
 * counts come before the table is made, because its size is taken from them. Writing builds the
 * whole text first and then hands it over to replace the file.
 */
#include "storage/MixerTableFile.h"
#include "engine/Error.h"

#include "engine/NumberFormat.h"
#include "engine/TextConvert.h"
#include "storage/AtomicFile.h"
#include "storage/FileError.h"
#include "storage/LineWalker.h"
#include "storage/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

namespace tarnwick {

namespace {

using TCells = std::vector<std::string>;

// 99 dB is how the published tables write "not given".
constexpr double NotGivenMark = 99;

// The table's lines without the blank ones after it. A line above MaxLineBytes is refused, and
// the lines stop a row past the most a table holds, which the parse then refuses: a hostile file
// takes no memory beyond its text.
std::vector<std::string_view> Lines(std::string_view text) {
    // One header line and MaxTableSize rows are the most that parse; with 26 that is 27 lines, and
    // mostLines is 28. The loop may gather a little more, which the count check in ParseMixerTable
    // turns down.
    constexpr auto mostLines = static_cast<std::size_t>(MaxTableSize) + 2;
    std::vector<std::string_view> lines;
    // Blank lines are put back once a filled line follows, so row numbers in messages still match
    // the text. Those at the end are never put back.
    std::size_t blanks = 0; // blank lines not yet known to lie inside the table
    TLineWalker walker(text);
    while (const std::optional<std::string_view> line = walker.Next()) {
        if (line->size() > MaxLineBytes) {
            std::string message = LineTooLongText(walker.Number());
            message.front() = 'L';
            throw TError(message);
        }
        if (Trim(*line).empty()) {
            ++blanks;
            continue;
        }
        // The cap keeps a long run of blank lines from growing the vector by its full length;
        // mostLines of them are already enough for the table to be refused.
        lines.insert(lines.end(), std::min(blanks, mostLines), std::string_view());
        blanks = 0;
        lines.push_back(*line);
        if (lines.size() > mostLines)
            break;
    }
    return lines;
}

// The order matters: a tab wins over ";" and both win over ",", so a first line "\t0,0\t1,0" is
// split at its tabs. A line with none of them counts as comma-separated and gives a single cell.
char SeparatorOf(std::string_view firstLine) {
    for (const char c : {'\t', ';'})
        if (firstLine.find(c) != std::string_view::npos)
            return c;
    return ',';
}

// A line with k separators gives k + 1 cells: "0,12," gives "0", "12" and an empty cell. An empty
// line gives one empty cell, so the result is never empty and callers may take front() or size() -
// 1.
TCells SplitCells(std::string_view line, char separator) {
    TCells cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(separator, start);
        std::string cell =
            Trim(line.substr(start, end == std::string_view::npos ? end : end - start));
        // The length test keeps a lone quote from being taken as both the opening and the closing
        // one.
        if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
            cell = Trim(std::string_view(cell).substr(1, cell.size() - 2));
        cells.push_back(std::move(cell));
        if (end == std::string_view::npos)
            return cells;
        start = end + 1;
    }
}

// Takes row and column counted from 0, with row 0 the header line: Fail(0, 1, ...) reads "Row 1,
// column 2".
[[noreturn]] void Fail(std::size_t row, std::size_t column, const std::string& problem) {
    throw TError("Row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) +
                 ": " + problem);
}

void CheckHarmonic(const std::string& cell, std::int32_t expected, std::size_t row,
                   std::size_t column, const char* what) {
    // Stays -1 when the cell is no whole number. Callers expect 0 or more, so such a cell fails
    // the comparison below and gets the same message as a wrong number.
    std::int32_t value = -1;
    try {
        value = StrToInt(cell);
    } catch (const TError&) {
    }
    if (value != expected)
        Fail(row, column,
             std::string(what) + " harmonic " + QuotedText(cell) + " where " +
                 std::to_string(expected) + " belongs (the harmonics run 0, 1, 2, ...)");
}

// Gives no value for a cell that is not given and throws for one that is wrong; row and column
// serve the messages alone.
std::optional<double> Rejection(const std::string& cell, char separator, std::size_t row,
                                std::size_t column) {
    if (cell.empty())
        return std::nullopt;
    // ">x": the maker measured nothing above the bound, so x is the conservative value.
    std::string number = cell.front() == '>' ? Trim(std::string_view(cell).substr(1)) : cell;
    // With tabs or ";" the cell "62,5" becomes "62.5". With "," as separator no comma can be left
    // in a cell, as the split has used them up.
    if (separator != ',')
        std::replace(number.begin(), number.end(), ',', '.');
    double dB = 0;
    try {
        dB = StrToFloat(number, '.');
    } catch (const TError&) {
        Fail(row, column, QuotedText(cell) + " is not a number");
    }
    if (dB < 0)
        Fail(row, column,
             QuotedText(cell) + " is negative; a rejection is dB below the wanted output");
    // Compared as a number after parsing, so "99", "99.0" and ">99" all count as not given.
    if (dB == NotGivenMark)
        return std::nullopt;
    return dB;
}

} // namespace

TMixerTable ParseMixerTable(std::string_view text, TTableRows rows) {
    const bool transposed = rows == TTableRows::trLO;
    const std::string across = transposed ? "signal" : "LO";
    const std::string down = transposed ? "LO" : "signal";
    const std::vector<std::string_view> lines = Lines(text);
    if (lines.empty())
        Fail(0, 0, "the table is empty");
    const char separator = SeparatorOf(lines.front());
    const TCells header = SplitCells(lines.front(), separator);
    // Tested before the harmonics are checked, so an overlong header is reported as such. The
    // column named is the first one too many: with a limit of 26, index 27, shown as column 28.
    if (header.size() - 1 > static_cast<std::size_t>(MaxTableSize))
        Fail(0, MaxTableSize + 1,
             "more than " + std::to_string(MaxTableSize) + " " + across + " harmonics");
    for (std::size_t column = 1; column < header.size(); ++column)
        CheckHarmonic(header[column], static_cast<std::int32_t>(column - 1), 0, column,
                      across.c_str());
    if (header.size() < 2)
        Fail(0, 1, "no " + across + " harmonics");
    if (lines.size() < 2)
        Fail(1, 0, "no " + down + " harmonics");
    if (lines.size() - 1 > static_cast<std::size_t>(MaxTableSize))
        Fail(MaxTableSize + 1, 0,
             "more than " + std::to_string(MaxTableSize) + " " + down + " harmonics");

    const auto textRows = static_cast<std::int32_t>(lines.size() - 1);
    const auto textCols = static_cast<std::int32_t>(header.size() - 1);
    // TMixerTable takes signal rows first, then LO columns. A transposed text with 3 LO rows and 5
    // signal columns therefore makes a table of 5 by 3.
    TMixerTable table =
        transposed ? TMixerTable(textCols, textRows) : TMixerTable(textRows, textCols);
    for (std::size_t row = 1; row < lines.size(); ++row) {
        const TCells cells = SplitCells(lines[row], separator);
        // The smaller count is the index of the first missing or surplus cell: against a header of
        // 4 cells, a row of 2 is reported at column 3 and a row of 6 at column 5. A blank line
        // inside the table has one cell and fails here too.
        if (cells.size() != header.size())
            Fail(row, std::min(cells.size(), header.size()),
                 "the row has " + CountText(static_cast<std::int64_t>(cells.size()), "cell") +
                     ", the first row " + std::to_string(header.size()));
        CheckHarmonic(cells.front(), static_cast<std::int32_t>(row - 1), row, 0, down.c_str());
        for (std::size_t column = 1; column < cells.size(); ++column) {
            const auto i = static_cast<std::int32_t>(row - 1);
            const auto j = static_cast<std::int32_t>(column - 1);
            const std::optional<double> dB = Rejection(cells[column], separator, row, column);
            // i and j follow the text, so they swap places when its rows are LO harmonics: text
            // row 2, column 4 (from 0) is i = 1, j = 3 and is stored at signal 3, LO 1.
            if (transposed)
                table.SetRejection(j, i, dB);
            else
                table.SetRejection(i, j, dB);
        }
    }
    return table;
}

// Lists signal harmonics down the rows, so the text reads back with trSignal, the default of
// ParseMixerTable.
std::string MixerTableText(const TMixerTable& table, char separator) {
    std::string text;
    // The separator goes before each number, which leaves the corner cell empty: ",0,1,2" for
    // three columns.
    for (std::int32_t n = 0; n < table.Cols(); ++n)
        text += separator + std::to_string(n);
    text += "\r\n";
    for (std::int32_t m = 0; m < table.Rows(); ++m) {
        text += std::to_string(m);
        for (std::int32_t n = 0; n < table.Cols(); ++n) {
            text += separator;
            if (const std::optional<double> dB = table.Rejection(m, n))
                text += RoundTrip(*dB);
        }
        text += "\r\n";
    }
    return text;
}

TMixerTable ReadMixerTable(const std::string& fileName, TTableRows rows) {
    const std::optional<std::string> text = ReadFileText(fileName);
    // ReadFileText gives no text for a missing file and throws for other failures. Here a missing
    // file is a failure as well, so it gets the same kind of message and ENOENT.
    if (!text)
        throw TFileError("Cannot open file \"" + fileName + "\". " +
                             std::generic_category().message(ENOENT),
                         ENOENT);
    return ParseMixerTable(*text, rows);
}

void WriteMixerTable(const std::string& fileName, const TMixerTable& table) {
    // The name decides the separator on writing alone; reading goes by the first line, whatever
    // the file is called.
    const bool tabs = fileName.ends_with(".tsv") || fileName.ends_with(".txt");
    if (const std::error_code error =
            WriteFileAtomically(fileName, MixerTableText(table, tabs ? '\t' : ',')))
        throw TFileError("Cannot create file \"" + fileName + "\". " + error.message(),
                         error.value());
}

} // namespace tarnwick
