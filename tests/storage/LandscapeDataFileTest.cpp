/*
 * Checks the CSV text of a landscape, one line per IF with its quality and a feasible flag, and
 * then the saving of that text. The file tests compare the bytes on disk with the text function or
 * a literal, and make a save fail to see what remains.
 */
#include "storage/LandscapeDataFile.h"

#include "FileSizeLimit.h"
#include "TempFolder.h"
#include "engine/TextConvert.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace tarnwick {
namespace {

using testing::MessageOf;
using testing::ReadBytes;
using testing::TFileSizeLimit;
using testing::TTempFolder;

// The second value needs 17 significant digits to read back as the same double, while 0.1 must
// stay short.
const std::vector<double> Quality{0, 1.0 / 3 + 1.0 / 7, 2, 0.1};
const std::vector<std::uint8_t> Feasible{1, 1, 0, 0};

TEST(LandscapeDataText, OneLinePerIFUnderTheHeader) {
    // The first argument is the IF of index 0 and each line adds one, so -1 runs to 2.
    EXPECT_EQ(LandscapeDataText(-1, Quality, Feasible), "IF_kHz,Quality,Feasible\n"
                                                        "-1,0,1\n"
                                                        "0,0.47619047619047616,1\n"
                                                        "1,2,0\n"
                                                        "2,0.1,0\n");
    EXPECT_EQ(LandscapeDataText(5, {}, {}), "IF_kHz,Quality,Feasible\n");
}

TEST(LandscapeDataText, QualitiesReadBackAsTheSameDoubles) {
    // The second line reaches 2147483647, the largest 32-bit signed integer.
    std::istringstream text(LandscapeDataText(2147483646, {{1.0 / 11 + 1.0 / 15, 1e-300}},
                                              std::vector<std::uint8_t>{1, 0}));
    std::string line;
    std::getline(text, line);
    std::getline(text, line);
    EXPECT_EQ(StrToFloat(line.substr(line.find(',') + 1, line.rfind(',') - line.find(',') - 1)),
              1.0 / 11 + 1.0 / 15);
    std::getline(text, line);
    EXPECT_EQ(line, "2147483647,1e-300,0");
}

TEST(SaveLandscapeData, WritesTheText) {
    const TTempFolder folder;
    const std::string path = folder.Path("landscape.csv");
    SaveLandscapeData(path, 8000, Quality, Feasible);
    EXPECT_EQ(ReadBytes(path), LandscapeDataText(8000, Quality, Feasible));
}

TEST(SaveLandscapeData, FailedWriteLeavesThePreviousFileWhole) {
    const TTempFolder folder;
    const std::string path = folder.Path("landscape.csv");
    SaveLandscapeData(path, 8000, {{0.5}}, std::vector<std::uint8_t>{1});
    {
        // The earlier file has 35 bytes and fits; the new text passes 40 in its third line. The
        // limit ends with this block, before the file is read back.
        const TFileSizeLimit fullDisk(40);
        EXPECT_EQ(MessageOf([&] { SaveLandscapeData(path, 8000, Quality, Feasible); }),
                  "Cannot create file \"" + path + "\". File too large");
    }
    EXPECT_EQ(ReadBytes(path), "IF_kHz,Quality,Feasible\n8000,0.5,1\n");
}

TEST(SaveLandscapeData, MissingFolderFailsWithNameAndReason) {
    const TTempFolder folder;
    const std::string path = folder.Path("gone/landscape.csv");
    EXPECT_EQ(MessageOf([&] { SaveLandscapeData(path, 1, Quality, Feasible); }),
              "Cannot create file \"" + path + "\". No such file or directory");
}

} // namespace
} // namespace tarnwick
