/*
 * Checks the spur list from report row to file: ReportCells turns a row into seven strings,
 * SpurListLine joins them by tabs, SpurListText ends each line with CR LF, and SaveSpurList writes
 * the result. The save tests compare whole files byte by byte. They also cover the failures, where
 * the message must name the path and give the system's reason, and a write that breaks off must
 * not harm the file already there.
 */
#include "storage/SpurListFile.h"
#include "FileSizeLimit.h"
#include "TempFolder.h"
#include "WorkedExample.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarnwick {
namespace {

using testing::MessageOf;
using testing::ReadBytes;
using testing::TFileSizeLimit;
using testing::TTempFolder;
using testing::WriteBytes;

std::vector<TSpurListRow> WorkedExampleRows() {
    std::vector<TSpurListRow> rows;
    for (const TBadFreqInfo& row :
         BuildReport(testing::WorkedExampleSpurs(), testing::WorkedExamplePlan(),
                     testing::WorkedExampleIF, false, false))
        rows.push_back(ReportCells(row));
    return rows;
}

const std::vector<TSpurListRow> ThreeRows = {
    {"160", "RX", "1.970", "10.837", "11+", "10*RF-LO", "10*1.970-10.837"},
    {"17", "TX", "17.734", "any", "2", "2*IF", "2*8.867"},
    {"10", "RX/TX", "29.399...30.591", "19.133...19.729", "3", "2*LO-RF", "2*19.133-29.399"},
};

TEST(ReportCells, TakesTheSevenColumnsInOrder) {
    TBadFreqInfo row;
    row.BandName = "b";
    row.Mode = "m";
    row.SpurFreq = "s";
    row.LOFreq = "l";
    row.OrderText = "o";
    row.Product = "p";
    row.Details = "d";
    // Each field holds a different letter, so two columns swapped by mistake cannot go unnoticed.
    EXPECT_EQ(ReportCells(row), (TSpurListRow{"b", "m", "s", "l", "o", "p", "d"}));
}

TEST(SpurListLine, JoinsCellsByOneTabAsHeld) {
    // Cells are neither quoted nor escaped: a tab or CR LF inside one goes out as it is, and an
    // empty cell still gets its tab. The line itself carries no line end.
    EXPECT_EQ(SpurListLine({"B\xC3\xA4nd", "", "a\tb", "x\r\ny", " ", "p", ""}),
              "B\xC3\xA4nd\t\ta\tb\tx\r\ny\t \tp\t");
}

TEST(SpurListText, ThreeRowsGiveTwentyOneCellsAndEighteenTabs) {
    const std::string text = SpurListText(ThreeRows);
    // Seven cells need six tabs between them, so three rows give 3 * 6 = 18. A tab after the last
    // cell would make it 21.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 18);
    EXPECT_EQ(text, "160\tRX\t1.970\t10.837\t11+\t10*RF-LO\t10*1.970-10.837\r\n"
                    "17\tTX\t17.734\tany\t2\t2*IF\t2*8.867\r\n"
                    "10\tRX/TX\t29.399...30.591\t19.133...19.729\t3\t2*LO-RF\t2*19.133-29.399\r\n");
}

TEST(SaveSpurList, WorkedExampleReport) {
    const TTempFolder folder;
    const std::string path = folder.Path("spurs.txt");
    SaveSpurList(path, WorkedExampleRows());
    EXPECT_EQ(ReadBytes(path), testing::WorkedExampleSpurListFile);
}

TEST(SaveSpurList, EmptyReportGivesEmptyFileOverAnOldOne) {
    const TTempFolder folder;
    const std::string path = folder.Path("spurs.txt");
    WriteBytes(path, "old");
    SaveSpurList(path, {});
    // No rows must still leave a file of zero bytes, neither the old text nor a missing file.
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST(SaveSpurList, ShorterReportReplacesLongerFileWhole) {
    const TTempFolder folder;
    const std::string path = folder.Path("spurs.txt");
    SaveSpurList(path, WorkedExampleRows());
    SaveSpurList(path, {ThreeRows[1]});
    EXPECT_EQ(ReadBytes(path), "17\tTX\t17.734\tany\t2\t2*IF\t2*8.867\r\n");
}

TEST(SaveSpurList, MissingFolderFailsWithNameAndReason) {
    const TTempFolder folder;
    const std::string path = folder.Path("gone/spurs.txt");
    EXPECT_EQ(MessageOf([&] { SaveSpurList(path, ThreeRows); }),
              "Cannot create file \"" + path + "\". No such file or directory");
}

TEST(SaveSpurList, FolderInTheWayFailsWithNameAndReason) {
    const TTempFolder folder;
    const std::string path = folder.Path("spurs.txt");
    std::filesystem::create_directory(path);
    EXPECT_EQ(MessageOf([&] { SaveSpurList(path, ThreeRows); }),
              "Cannot create file \"" + path + "\". Is a directory");
}

TEST(SaveSpurList, FailedWriteLeavesThePreviousFileWhole) {
    const TTempFolder folder;
    const std::string path = folder.Path("spurs.txt");
    SaveSpurList(path, {ThreeRows[1]});
    {
        // The row saved above takes 33 bytes and fits in 40, while the worked example's report
        // does not. The inner block ends the limit's life before the file is read back.
        const TFileSizeLimit fullDisk(40);
        EXPECT_EQ(MessageOf([&] { SaveSpurList(path, WorkedExampleRows()); }),
                  "Cannot create file \"" + path + "\". File too large");
    }
    EXPECT_EQ(ReadBytes(path), "17\tTX\t17.734\tany\t2\t2*IF\t2*8.867\r\n");
}

} // namespace
} // namespace tarnwick
