/*
 * Checks the lowest layer of reading: ReadFileText fetches a file's bytes, turns UTF-16 into UTF-8
 * and refuses what is no ordinary file of bearable size, and SplitLines cuts text into lines.
 * TIniFile and ReadMixerTable are run on the same refused paths and must give the same message,
 * and the UTF-16 test also goes through the table and map readers to show that they receive
 * converted text.
 */
#include "storage/TextFile.h"
#include "PublishedTable.h"
#include "TempFolder.h"
#include "storage/BandMapFile.h"
#include "storage/IniFile.h"
#include "storage/MixerTableFile.h"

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
    // The length 11 is given because the text holds a zero byte, at which a plain C string would
    // end: 6 for [Main], 2 for CR LF, then the zero, x and LF.
    WriteBytes(path, std::string("[Main]\r\n\0x\n", 11));
    EXPECT_EQ(ReadFileText(path), std::string("[Main]\r\n\0x\n", 11));
    EXPECT_EQ(ReadFileText(folder.Path("none.ifm")), std::nullopt);
    // A missing parent folder counts as a missing file too, and neither case throws.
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

// Opening a pipe for reading normally blocks until a writer comes, so a reader that opened it
// before checking its kind would hang the test.
std::string Fifo(const TTempFolder& folder) {
    const std::string path = folder.Path("pipe");
    ::mkfifo(path.c_str(), 0600);
    return path;
}

// Sparse, so the test writes nothing to disk.
std::string OverLimit(const TTempFolder& folder) {
    const std::string path = folder.Path("huge.ifm");
    WriteBytes(path, "[Main]\n");
    // One byte above the limit, the smallest size that must be refused.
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

// Device names a file that never ends, so reading it to the end would not return.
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

// UTF-16 code units of ASCII and BMP text with its mark, as a spreadsheet saves "Unicode text".
std::string Utf16(const std::u16string& text, bool bigEndian) {
    std::string bytes;
    for (const char16_t unit : u"\uFEFF" + text) {
        // The euro sign, U+20AC, gives high 0x20 and low 0xAC: bytes 20 AC in big-endian order, AC
        // 20 in little-endian. The mark goes through the same loop, so it always matches the order
        // of the text.
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

TEST(ReadFileText, Utf16IsReadAsUtf8) {
    const TTempFolder folder;
    const std::string table = folder.Path("table.txt");
    WriteBytes(table, Utf16(u"\t0\t1\t2\t3\r\n0\t\t24\t\t45\r\n1\t30\t0\t35\t40,5\r\n"
                            u"2\t60\t62\t55\t67\r\n3\t70\t72\t70\t75\r\n",
                            false));
    EXPECT_EQ(ReadMixerTable(table), testing::PublishedTable());

    const std::string map = folder.Path("map.ifm");
    WriteBytes(map, Utf16(u"[Main]\r\nCount=1\r\n[Band_1]\r\nName=B\u00E4nd \u20AC\r\n", true));
    const TBandMap read = ReadBandsMap(map);
    ASSERT_EQ(read.Bands.size(), 1u);
    EXPECT_EQ(read.Bands[0].Name, "B\xC3\xA4nd \xE2\x82\xAC");

    // A pair of surrogates is one character; a lone one and an odd last byte are replaced.
    WriteBytes(map, std::string("\xFF\xFE"
                                "a\0"
                                "\x3D\xD8\xFB\xDC"
                                "\x00\xD8"
                                "b\0"
                                "c",
                                13));
    // The units D83D DCFB join to 0x10000 + (0x3D << 10) + 0xFB = U+1F4FB, in UTF-8 F0 9F 93 BB.
    // D800 has no partner, so it becomes U+FFFD while the b after it is kept, and the single byte
    // of c at the end becomes another U+FFFD. The mark is converted, not dropped; SplitLines is
    // what takes it off.
    EXPECT_EQ(ReadFileText(map), "\xEF\xBB\xBF"
                                 "a\xF0\x9F\x93\xBB\xEF\xBF\xBD"
                                 "b\xEF\xBF\xBD");
}

TEST(SplitLines, EveryLineEndAndTheMark) {
    // The literal is split because the letter a is a hex digit and would be read as part of \xBF.
    const TTextLines lines = SplitLines("\xEF\xBB\xBF"
                                        "a\r\nb\nc\rd");
    EXPECT_TRUE(lines.ByteOrderMark);
    EXPECT_EQ(lines.Lines, (std::vector<std::string_view>{"a", "b", "c", "d"}));
    // A line end closes a line and opens none: two of them give "a" and one empty line, not a
    // third.
    EXPECT_EQ(SplitLines("a\r\n\r\n").Lines, (std::vector<std::string_view>{"a", ""}));
    EXPECT_FALSE(SplitLines("a").ByteOrderMark);
}

} // namespace
} // namespace tarnwick
