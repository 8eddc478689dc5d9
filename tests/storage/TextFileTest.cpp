#include "TextFile.h"
#include "IniFile.h"
#include "MixerTableFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace tarnwick {
namespace {

using testing::MessageOf;
using testing::TTempFolder;
using testing::WriteBytes;

TEST(ReadFileText, GivesTheBytesOrNoneForAMissingFile) {
    const TTempFolder folder;
    const std::string path = folder.Path("map.ifm");
    WriteBytes(path, std::string("[Main]\r\n\0x\n", 11));
    EXPECT_EQ(ReadFileText(path), std::string("[Main]\r\n\0x\n", 11));
    EXPECT_EQ(ReadFileText(folder.Path("none.ifm")), std::nullopt);
    EXPECT_EQ(ReadFileText(folder.Path("none/x.ifm")), std::nullopt);
}

// What each reader is handed in place of a file: a name it must refuse before reading.
struct TRefusedCase {
    const char* Name;
    std::function<std::string(const TTempFolder&)> Make; // gives the path
    std::string Reason;
};

void PrintTo(const TRefusedCase& c, std::ostream* out) {
    *out << c.Name;
}

std::string Fifo(const TTempFolder& folder) {
    const std::string path = folder.Path("pipe");
    ::mkfifo(path.c_str(), 0600);
    return path;
}

// Sparse, so the test writes nothing to disk.
std::string OverLimit(const TTempFolder& folder) {
    const std::string path = folder.Path("huge.ifm");
    WriteBytes(path, "[Main]\n");
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(MaxTextFileBytes) + 1);
    return path;
}

class RefusedFile : public ::testing::TestWithParam<TRefusedCase> {};

TEST_P(RefusedFile, EveryReaderSaysWhyBeforeReading) {
    const TTempFolder folder;
    const std::string path = GetParam().Make(folder);
    const std::string expected = "Cannot open file \"" + path + "\". " + GetParam().Reason;
    EXPECT_EQ(MessageOf([&] { ReadFileText(path); }), expected);
    EXPECT_EQ(MessageOf([&] { TIniFile ini(path); }), expected);
    EXPECT_EQ(MessageOf([&] { ReadMixerTable(path); }), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RefusedFile,
    ::testing::Values(
        TRefusedCase{"Folder", [](const TTempFolder& f) { return f.Folder().string(); },
                     "Is a directory"},
        TRefusedCase{"Device", [](const TTempFolder&) { return std::string("/dev/zero"); },
                     "It is not a regular file"},
        TRefusedCase{"PipeWithoutWriter", Fifo, "It is not a regular file"},
        TRefusedCase{"AboveTheSizeLimit", OverLimit,
                     "It is larger than 256 MB, the most a map or table file may hold"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SplitLines, EveryLineEndAndTheMark) {
    const TTextLines lines = SplitLines("\xEF\xBB\xBF"
                                        "a\r\nb\nc\rd");
    EXPECT_TRUE(lines.ByteOrderMark);
    EXPECT_EQ(lines.Lines, (std::vector<std::string_view>{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\r\n\r\n").Lines, (std::vector<std::string_view>{"a", ""}));
    EXPECT_FALSE(SplitLines("a").ByteOrderMark);
}

} // namespace
} // namespace tarnwick
