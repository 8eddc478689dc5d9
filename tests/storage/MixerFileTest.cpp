/*
 * Checks a mixer's rejection table on its two ways in and out: the [Mixer] section of a band map,
 * and separate table files that are imported and exported. The map from MapWithTable is written,
 * read back and compared whole, or spoilt in one key to see the error. The import tests parse
 * texts whose first row and first column count the harmonics. TTableRows tells which harmonics run
 * down the text; the resulting table is addressed as R(m, n), signal harmonic first, in both
 * layouts. Errors are compared as full sentences, so rewording a message in the reader fails here.
 */
#include "PublishedTable.h"
#include "TempFolder.h"
#include "storage/BandMapFile.h"
#include "storage/MixerTableFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnwick {
namespace {

using testing::MessageOf;
using testing::PublishedMixer;
using testing::PublishedTable;
using testing::ReadBytes;
using testing::TTempFolder;
using testing::WriteBytes;

// RxLevel is left unset on purpose, so that the saved section also shows how a level that is not
// given is written.
TBandMap MapWithTable() {
    TBandMap map;
    map.Bands = BuiltInPlan();
    // Must come before the lines below, which write through Mixer and need it to hold a value.
    map.Mixer = PublishedMixer();
    map.Mixer->RefLevel = -3.5;
    map.Mixer->TxLevel = 7.25;
    map.Mixer->Floor = -95;
    map.Mixer->Limit = -80;
    return map;
}

// Kept in step with MapWithTable. RxLevel= stands for a level that is not given, and an empty cell
// for a rejection that is not given: ";24;;45" has four cells, of which the first and third are
// open.
constexpr char MixerSectionText[] = "[Mixer]\r\nRefLevel=-3.5\r\nRxLevel=\r\nTxLevel=7.25\r\n"
                                    "Floor=-95\r\nLimit=-80\r\nRows=4\r\nCols=4\r\n"
                                    "Row_0=;24;;45\r\nRow_1=30;0;35;40.5\r\n"
                                    "Row_2=60;62;55;67\r\nRow_3=70;72;70;75\r\n";

TEST(MixerSection, MapRoundTripWithTable) {
    const TTempFolder folder;
    const std::string path = folder.Path("table.ifm");
    WriteBandsMap(path, MapWithTable());
    // Searching for the section as one block pins the order of its keys, the number format and the
    // line ends, which the comparison of the reread map could not show.
    EXPECT_NE(ReadBytes(path).find(MixerSectionText), std::string::npos);
    EXPECT_EQ(ReadBandsMap(path), MapWithTable());
}

TEST(MixerSection, SavingWithoutTableRemovesTheSection) {
    const TTempFolder folder;
    const std::string path = folder.Path("table.ifm");
    WriteBandsMap(path, MapWithTable());
    TBandMap cleared = MapWithTable();
    cleared.Mixer.reset();
    // Writes over the file that still holds the section, so the writer has to remove [Mixer] and
    // not merely leave it out.
    WriteBandsMap(path, cleared);
    EXPECT_EQ(ReadBytes(path).find("[Mixer]"), std::string::npos);
    EXPECT_EQ(ReadBandsMap(path), cleared);

    // A map that never had a table must not gain an empty section on its first save.
    TBandMap plain;
    plain.Bands = BuiltInPlan();
    const std::string plainPath = folder.Path("plain.ifm");
    WriteBandsMap(plainPath, plain);
    EXPECT_EQ(ReadBytes(plainPath).find("[Mixer]"), std::string::npos);
}

TEST(MixerSection, DefaultsOfOptionalKeys) {
    // "3;" is two cells, 3 and an empty one, which matches Cols=2.
    const TBandMap map =
        ReadBandsMap(TIniFile("map.ifm", "[Main]\n[Mixer]\nRows=1\nCols=2\nRow_0=3;\n"));
    // An ASSERT, since the lines below look into Mixer.
    ASSERT_TRUE(map.Mixer);
    EXPECT_EQ(map.Mixer->RefLevel, 0);
    EXPECT_EQ(map.Mixer->Floor, DefaultFloor);
    // An absent key means no limit, whereas an absent Floor falls back to DefaultFloor and an
    // absent RefLevel to 0.
    EXPECT_FALSE(map.Mixer->Limit);
    EXPECT_FALSE(map.Mixer->RxLevel);
    EXPECT_EQ(map.Mixer->Table.Rejection(0, 0), 3);
    EXPECT_EQ(map.Mixer->Table.Rejection(0, 1), std::nullopt);
}

// Value replaces what the valid section holds under Key, and Message is the complete error
// expected on reading.
struct TBadValueCase {
    const char* Name;
    const char* Key;
    const char* Value;
    const char* Message;
};

void PrintTo(const TBadValueCase& c, std::ostream* out) {
    *out << c.Name;
}

class BadMixerValue : public ::testing::TestWithParam<TBadValueCase> {};

// The section as saved, with one key's value replaced.
TEST_P(BadMixerValue, FailsNamingSectionKeyAndText) {
    // No file of that name is expected in the working directory, so this starts as an empty text
    // that the map is then written into.
    TIniFile ini("map.ifm");
    WriteBandsMap(ini, MapWithTable());
    ini.WriteString("Mixer", GetParam().Key, GetParam().Value);
    // The changed text goes through a fresh TIniFile, so the error comes from reading it anew.
    EXPECT_EQ(MessageOf([&] { ReadBandsMap(TIniFile("map.ifm", ini.Text())); }),
              GetParam().Message);
}

// Levels are limited to -300..300 and the rows to 1..26; 300.5 and 27 lie just outside. A decimal
// comma is refused here, though imported tables may have one. The count of cells must equal Cols:
// three cells for 4 are too few, five too many. The control character's literal is split in two
// because \x takes up the hex digits that follow: "\x014" in one piece would be a single escape.
// The message shows that byte as \x01 followed by the 4.
INSTANTIATE_TEST_SUITE_P(
    Keys, BadMixerValue,
    ::testing::Values(
        TBadValueCase{"RefLevel", "RefLevel", "-3,5",
                      "[Mixer] RefLevel: '-3,5' is not a valid floating point value"},
        TBadValueCase{"Limit", "Limit", "off",
                      "[Mixer] Limit: 'off' is not a valid floating point value"},
        TBadValueCase{"RefLevelHuge", "RefLevel", "-1e308",
                      "[Mixer] RefLevel: '-1e308' is not in -300..300"},
        TBadValueCase{"RxLevelHuge", "RxLevel", "1e308",
                      "[Mixer] RxLevel: '1e308' is not in -300..300"},
        TBadValueCase{"TxLevelAbove", "TxLevel", "300.5",
                      "[Mixer] TxLevel: '300.5' is not in -300..300"},
        TBadValueCase{"FloorBelow", "Floor", "-301", "[Mixer] Floor: '-301' is not in -300..300"},
        TBadValueCase{"LimitAbove", "Limit", "1000", "[Mixer] Limit: '1000' is not in -300..300"},
        TBadValueCase{"RowsTooMany", "Rows", "27", "[Mixer] Rows: '27' is not in 1..26"},
        TBadValueCase{"ColsNotNumber", "Cols", "four",
                      "[Mixer] Cols: 'four' is not a valid integer value"},
        TBadValueCase{"CellText", "Row_2", "60;x;55;67",
                      "[Mixer] Row_2: 'x' is not a valid floating point value"},
        TBadValueCase{"CellNegative", "Row_1", "30;0;-35;40",
                      "[Mixer] Row_1: '-35' is negative; a rejection is dB >= 0"},
        TBadValueCase{"RowShort", "Row_3", "70;72;70",
                      "[Mixer] Row_3: '70;72;70' has fewer than 4 cells"},
        TBadValueCase{"RowLong", "Row_0", ";24;;45;1",
                      "[Mixer] Row_0: ';24;;45;1' has more than 4 cells"},
        TBadValueCase{"ControlCharacter", "Row_0",
                      "2\x01"
                      "4;24;;45",
                      "[Mixer] Row_0: '2\\x014' is not a valid floating point value"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(MixerTableFile, ExportImportRoundTrip) {
    const TTempFolder folder;
    for (const char* name : {"table.csv", "table.tsv"}) {
        const std::string path = folder.Path(name);
        WriteMixerTable(path, PublishedTable());
        // Covers both extensions, including open cells and the fractional 40.5.
        EXPECT_EQ(ReadMixerTable(path), PublishedTable()) << name;
    }
    // The export starts with an empty corner cell and a header that counts from 0, each row starts
    // with its own number, and an open cell stays empty between its commas.
    EXPECT_EQ(ReadBytes(folder.Path("table.csv")), ",0,1,2,3\r\n0,,24,,45\r\n1,30,0,35,40.5\r\n"
                                                   "2,60,62,55,67\r\n3,70,72,70,75\r\n");
}

// The text also begins with a byte order mark, which must not end up in the corner label.
TEST(MixerTableFile, MakersLayoutVariants) {
    // Tabs, a corner label, 99 for not given, a decimal comma, quotes and a blank line at the end.
    const TMixerTable table =
        ParseMixerTable("\xEF\xBB\xBFm\\n\t0\t1\n0\t99\t\"24\"\n1\t30\t0\n2\t60,5\t\n\n");
    EXPECT_EQ(table.Rows(), 3);
    EXPECT_EQ(table.Cols(), 2);
    EXPECT_EQ(table.Rejection(0, 0), std::nullopt);
    EXPECT_EQ(table.Rejection(0, 1), 24);
    // Between tabs the comma in 60,5 is a decimal sign and does not start a new cell.
    EXPECT_EQ(table.Rejection(2, 0), 60.5);
    EXPECT_EQ(table.Rejection(2, 1), std::nullopt);
}

// A small table: its cells row by row, -1 for "not given".
TMixerTable TableOf(const std::vector<std::vector<double>>& cells) {
    // The width is taken from the first row, so a caller must pass at least one row, and no row
    // may be longer than the first. Cells below 0 are skipped and keep the state of a new table.
    TMixerTable table(static_cast<std::int32_t>(cells.size()),
                      static_cast<std::int32_t>(cells.front().size()));
    for (std::size_t m = 0; m < cells.size(); ++m)
        for (std::size_t n = 0; n < cells[m].size(); ++n)
            if (cells[m][n] >= 0)
                table.SetRejection(static_cast<std::int32_t>(m), static_cast<std::int32_t>(n),
                                   cells[m][n]);
    return table;
}

struct TLayoutCase {
    const char* Name;
    std::string Text;
    TTableRows Rows;
    std::vector<std::vector<double>> Cells; // R(m, n) row by row, -1: not given
};

void PrintTo(const TLayoutCase& c, std::ostream* out) {
    *out << c.Name;
}

class MixerTableLayout : public ::testing::TestWithParam<TLayoutCase> {};

TEST_P(MixerTableLayout, ReadsTheCellsWhereTheyBelong) {
    EXPECT_EQ(ParseMixerTable(GetParam().Text, GetParam().Rows), TableOf(GetParam().Cells));
}

// The same text is read in both layouts. With signal harmonics down the rows, the 30 in the row
// headed 1 is R(1, 0); with LO harmonics there it is R(0, 1), and the 2 by 3 table becomes 3 by 2.
// A bound counts as its number, so >70 gives 70, with blanks and quotes ignored.
INSTANTIATE_TEST_SUITE_P(Layouts, MixerTableLayout,
                         ::testing::Values(TLayoutCase{"SignalRows",
                                                       ",0,1,2\n0,,24,\n1,30,0,35\n",
                                                       TTableRows::trSignal,
                                                       {{-1, 24, -1}, {30, 0, 35}}},
                                           TLayoutCase{"LORows",
                                                       ",0,1,2\n0,,24,\n1,30,0,35\n",
                                                       TTableRows::trLO,
                                                       {{-1, 30}, {24, 0}, {-1, 35}}},
                                           // A bound with blanks, in quotes, with decimals; ">99"
                                           // is read as 99: not given.
                                           TLayoutCase{"Bounds",
                                                       ",0,1\n0,>70,> 60.5\n1,\" >45 \",>99\n",
                                                       TTableRows::trSignal,
                                                       {{70, 60.5}, {45, -1}}},
                                           TLayoutCase{"BoundsWithDecimalCommaInLORows",
                                                       "\t0\t1\t2\n0\t>60,5\t0\t>80\n",
                                                       TTableRows::trLO,
                                                       {{60.5}, {0}, {80}}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(MixerTableFile, ReadsAFileWithLORows) {
    const TTempFolder folder;
    const std::string path = folder.Path("lo.csv");
    // The published table turned on its side: its row 3, which is 70;72;70;75, stands here as the
    // last column. The >70 has to come out as a plain 70 for the tables to be equal.
    WriteBytes(path, ",0,1,2,3\r\n0,,30,60,>70\r\n1,24,0,62,72\r\n2,,35,55,70\r\n"
                     "3,45,40.5,67,75\r\n");
    EXPECT_EQ(ReadMixerTable(path, TTableRows::trLO), PublishedTable());
}

struct TImportErrorCase {
    const char* Name;
    std::string Text;
    const char* Message;
    // The default lets the cases with signal rows leave the layout out.
    TTableRows Rows = TTableRows::trSignal;
};

// Builds a header with one column and count valid rows numbered from 0. As the header is text row
// 1, Rows(27) has its first surplus row at text row 28.
std::string Rows(std::int32_t count) {
    std::string text = ",0\r\n";
    for (std::int32_t m = 0; m < count; ++m)
        text += std::to_string(m) + ",10\r\n";
    return text;
}

// Builds a header and a single row with count columns. The leading comma leaves the corner cell
// empty, so harmonic n stands in text column n + 2 and the 27th harmonic in column 28.
std::string Columns(std::int32_t count) {
    std::string header;
    std::string row = "0";
    for (std::int32_t n = 0; n < count; ++n) {
        header += "," + std::to_string(n);
        row += ",10";
    }
    return header + "\n" + row + "\n";
}

void PrintTo(const TImportErrorCase& c, std::ostream* out) {
    *out << c.Name;
}

class MixerImportError : public ::testing::TestWithParam<TImportErrorCase> {};

TEST_P(MixerImportError, NamesRowAndColumn) {
    // GetParam is static in the fixture's base, so the lambda needs no capture.
    EXPECT_EQ(MessageOf([] { ParseMixerTable(GetParam().Text, GetParam().Rows); }),
              GetParam().Message);
}

// Rows and columns count from 1 and include the header and the first column. A ragged row is
// reported at the first missing or surplus cell: 2 cells of 3 point to column 3, 4 cells to column
// 4. Blank lines inside the text count as rows, so a million of them stop at row 28. NulInACell
// gives its length of 11, since a plain literal would end at the NUL; that takes the text up to
// the 4. Its literal is split because "\04" would be one octal escape.
INSTANTIATE_TEST_SUITE_P(
    Errors, MixerImportError,
    ::testing::Values(
        TImportErrorCase{"NotANumber", ",0,1\n0,,24\n1,30,abc\n",
                         "Row 3, column 3: 'abc' is not a number"},
        TImportErrorCase{"Negative", ",0,1\n0,,-24\n",
                         "Row 2, column 3: '-24' is negative; a "
                         "rejection is dB below the wanted output"},
        TImportErrorCase{"RaggedShort", ",0,1\n0,,24\n1,30\n",
                         "Row 3, column 3: the row has 2 cells, the first row 3"},
        TImportErrorCase{"RaggedLong", ",0,1\n0,,24,7\n",
                         "Row 2, column 4: the row has 4 cells, the first row 3"},
        TImportErrorCase{"TooManyRows", Rows(27),
                         "Row 28, column 1: more than 26 signal harmonics"},
        TImportErrorCase{"TooManyColumns", Columns(27),
                         "Row 1, column 28: more than 26 LO harmonics"},
        TImportErrorCase{"HeaderNotCounting", ",0,2\n0,,24\n",
                         "Row 1, column 3: LO harmonic '2' where 1 belongs (the harmonics run 0, "
                         "1, 2, ...)"},
        TImportErrorCase{"FirstColumnNotCounting", ",0\n1,5\n",
                         "Row 2, column 1: signal harmonic '1' where 0 belongs (the harmonics "
                         "run 0, 1, 2, ...)"},
        TImportErrorCase{"Empty", "\r\n\r\n", "Row 1, column 1: the table is empty"},
        TImportErrorCase{"LineTooLong", ",0,1\n0,," + std::string(70000, '1') + "\n",
                         "Line 2 is too long (more than 64 KB)"},
        TImportErrorCase{"ManyBlankLinesWithin", ",0,1\n" + std::string(1000000, '\n') + "0,,1\n",
                         "Row 28, column 1: more than 26 signal harmonics"},
        TImportErrorCase{"OneCellRow", ",0,1\n0\n",
                         "Row 2, column 2: the row has 1 cell, the first row 3"},
        TImportErrorCase{"NulInACell",
                         std::string(",0,1\n0,,2\0"
                                     "4\n",
                                     11),
                         "Row 2, column 3: '2\\x004' is not a number"},
        TImportErrorCase{"StrayBytes", ",0,1\n0,,\xFF\xFE\n",
                         "Row 2, column 3: '\\xFF\\xFE' is not a number"},
        TImportErrorCase{"HeaderOnly", ",0,1\n", "Row 2, column 1: no signal harmonics"},
        TImportErrorCase{"BoundAlone", ",0,1\n0,,>\n", "Row 2, column 3: '>' is not a number"},
        TImportErrorCase{"BoundNotANumber", ",0,1\n0,>x,1\n",
                         "Row 2, column 2: '>x' is not a number"},
        TImportErrorCase{"BoundTwice", ",0,1\n0,,>>70\n",
                         "Row 2, column 3: '>>70' is not a number"},
        TImportErrorCase{"BoundBelow", ",0,1\n0,,<70\n", "Row 2, column 3: '<70' is not a number"},
        TImportErrorCase{"BoundNegative", ",0,1\n0,,> -5\n",
                         "Row 2, column 3: '> -5' is negative; a rejection is dB below the "
                         "wanted output"},
        // With LO harmonics down the rows the messages count the text's rows and columns.
        TImportErrorCase{"LORowsNotANumber", ",0,1\n0,,24\n1,30,abc\n",
                         "Row 3, column 3: 'abc' is not a number", TTableRows::trLO},
        TImportErrorCase{"LORowsTooManyRows", Rows(27),
                         "Row 28, column 1: more than 26 LO harmonics", TTableRows::trLO},
        TImportErrorCase{"LORowsTooManyColumns", Columns(27),
                         "Row 1, column 28: more than 26 signal harmonics", TTableRows::trLO},
        TImportErrorCase{"LORowsHeaderNotCounting", ",0,2\n0,,24\n",
                         "Row 1, column 3: signal harmonic '2' where 1 belongs (the harmonics "
                         "run 0, 1, 2, ...)",
                         TTableRows::trLO},
        TImportErrorCase{"LORowsHeaderOnly", ",0,1\n", "Row 2, column 1: no LO harmonics",
                         TTableRows::trLO}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(MixerSection, OneColumnTableCountsInTheSingular) {
    // The row has two cells where Cols=1 allows one, so the message has to say "1 cell" and not "1
    // cells".
    EXPECT_EQ(MessageOf([] {
                  ReadBandsMap(TIniFile("map.ifm", "[Main]\n[Mixer]\nRows=1\nCols=1\nRow_0=3;4\n"));
              }),
              "[Mixer] Row_0: '3;4' has more than 1 cell");
}

// Unlike a missing INI file, which reads as empty, a missing table file is an error that gives the
// path and the system's reason.
TEST(MixerTableFile, MissingFileIsNamed) {
    const TTempFolder folder;
    const std::string path = folder.Path("none.csv");
    EXPECT_EQ(MessageOf([&] { ReadMixerTable(path); }),
              "Cannot open file \"" + path + "\". No such file or directory");
}

} // namespace
} // namespace tarnwick
