#include "CliRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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

} // namespace
} // namespace tarnwick
