#include "CliRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace tarnwick {
namespace {

using testing::RunCliWith;
using testing::TTempMap;

// A named pipe that no one writes to: reading it would wait for ever.
class TPipeWithoutWriter {
  public:
    TPipeWithoutWriter() : Folder("") {
        Path = (std::filesystem::path(Folder.Path()).parent_path() / "pipe").string();
        ::mkfifo(Path.c_str(), 0600);
    }
    std::string Path;

  private:
    TTempMap Folder;
};

struct TPipeCase {
    const char* Name;
    std::vector<std::string> Args; // "PIPE" stands for the pipe's name
};

void PrintTo(const TPipeCase& c, std::ostream* out) {
    *out << c.Name;
}

class PipeInsteadOfFile : public ::testing::TestWithParam<TPipeCase> {};

TEST_P(PipeInsteadOfFile, IsRefusedWithoutWaiting) {
    const TPipeWithoutWriter pipe;
    std::vector<std::string> args = GetParam().Args;
    std::replace(args.begin(), args.end(), std::string("PIPE"), pipe.Path);
    const auto result = RunCliWith(args);
    EXPECT_EQ(result.Status, ExitBadData);
    EXPECT_EQ(result.Err,
              "tarnwick-cli: Cannot open file \"" + pipe.Path + "\". It is not a regular file\n");
}

INSTANTIATE_TEST_SUITE_P(Readers, PipeInsteadOfFile,
                         ::testing::Values(TPipeCase{"Map", {"spurs", "PIPE"}},
                                           TPipeCase{"MixerTable", {"spurs", "--mixer", "PIPE"}}),
                         [](const auto& info) { return std::string(info.param.Name); });

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A table saved by a spreadsheet as "Unicode text": UTF-16 with its mark.
TEST(TextFiles, Utf16TableGivesWhatItsUtf8TextGives) {
    std::string utf16 = "\xFF\xFE";
    for (const char c : FileText(testing::MapPath("published.csv"))) {
        utf16 += c;
        utf16 += '\0';
    }
    const TTempMap table(utf16);
    const auto fromUtf16 = RunCliWith({"spurs", "--mixer", table.Path()});
    const auto fromUtf8 = RunCliWith({"spurs", "--mixer", testing::MapPath("published.csv")});
    ASSERT_EQ(fromUtf16.Status, 0) << fromUtf16.Err;
    EXPECT_EQ(fromUtf16.Out, fromUtf8.Out);
}

// What was typed or read is shown with its control bytes escaped, an empty text marked as such.
TEST(TextFiles, MessagesShowTheTextReadably) {
    const auto typed = RunCliWith({"spurs", "--if",
                                   "88\x01"
                                   "67"});
    EXPECT_NE(typed.Err.find("'88\\x0167' is not a valid integer value"), std::string::npos)
        << typed.Err;
    const TTempMap map("[Main]\r\nIF_Freq=\r\n");
    const auto read = RunCliWith({"spurs", map.Path()});
    EXPECT_EQ(read.Err, "tarnwick-cli: '' is not a valid integer value\n");
}

} // namespace
} // namespace tarnwick
