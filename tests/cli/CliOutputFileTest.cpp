/*
 * Runs the commands that write a file and checks what they leave on disk when the output path is
 * no plain file or when the write is cut short. The in-process tests take a command from the
 * parameter, let ArgsTo append the output path and pass the result to RunCliWith. The signal tests
 * fork and exec the built program instead, since the signal has to end a process other than the
 * test's own. Each test works in its own TFolder, so counting that folder's entries shows whether
 * a temporary was left behind.
 */
#include "CliRunner.h"
#include "InterruptedWrite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tarnwick {
namespace {

using testing::EntriesIn;
using testing::InterruptWhileWriting;
using testing::RunCliWith;

// A fresh folder, removed with everything in it.
class TFolder {
  public:
    TFolder() : Root(std::filesystem::temp_directory_path() / ("tarnwick-out-" + Unique())) {
        std::filesystem::create_directory(Root);
    }
    ~TFolder() {
        // The error_code overload reports failure through its argument, so a failed removal does
        // not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(Root, ignored);
    }
    // A copy would hold the same Root, and the first destructor to run would delete the folder
    // under the other.
    TFolder(const TFolder&) = delete;
    TFolder& operator=(const TFolder&) = delete;

    // Only joins the names; nothing is created, so a test decides itself what stands at the path.
    std::string Path(const std::string& name) const { return (Root / name).string(); }
    const std::filesystem::path& Folder() const { return Root; }

  private:
    static std::string Unique() {
        std::random_device seed;
        return std::to_string(seed()) + std::to_string(seed());
    }
    std::filesystem::path Root;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every command that writes a file, with the output's name.
struct TOutputCase {
    const char* Name;
    std::vector<std::string> Args; // --output FILE follows
    const char* FileName;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of the struct's bytes.
void PrintTo(const TOutputCase& c, std::ostream* out) {
    *out << c.Name;
}

class OutputTarget : public ::testing::TestWithParam<TOutputCase> {
  protected:
    std::vector<std::string> ArgsTo(const std::string& path) const {
        std::vector<std::string> args = GetParam().Args;
        args.push_back("--output");
        args.push_back(path);
        return args;
    }
    TFolder Folder;
};

TEST_P(OutputTarget, LinkToADeviceIsRefusedAndTheDeviceKept) {
    const std::string link = Folder.Path(GetParam().FileName);
    std::filesystem::create_symlink("/dev/null", link);
    const testing::TCliResult result = RunCliWith(ArgsTo(link));
    EXPECT_EQ(result.Status, 1);
    EXPECT_THAT(result.Err, ::testing::HasSubstr("It is not a regular file"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // is_symlink looks at the link itself and is_character_file at the node, so the two checks
    // together catch a run that replaced either one.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// A blocking open of a FIFO for writing waits for a reader, and there is none here: a command that
// opened it that way before checking the file type would hang the test.
TEST_P(OutputTarget, FifoIsRefusedAndKept) {
    const std::string fifo = Folder.Path(GetParam().FileName);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const testing::TCliResult result = RunCliWith(ArgsTo(fifo));
    EXPECT_EQ(result.Status, 1);
    EXPECT_THAT(result.Err, ::testing::HasSubstr("It is not a regular file"));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

TEST_P(OutputTarget, LinkToAFileReplacesTheFile) {
    const std::string file = Folder.Path(std::string("real-") + GetParam().FileName);
    // The temporary stream closes at the end of the statement, so "old" is in the file before the
    // command runs.
    std::ofstream(file) << "old";
    const std::string link = Folder.Path(GetParam().FileName);
    std::filesystem::create_symlink(file, link);
    const testing::TCliResult result = RunCliWith(ArgsTo(link));
    ASSERT_EQ(result.Status, 0) << result.Err;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_NE(ReadAll(file), "old");
    // The two entries are the file and the link to it; a temporary left behind would make three.
    EXPECT_EQ(EntriesIn(Folder.Folder()), 2u);
}

// Both chart rows pass the same arguments, as do the three landscape rows: only the extension of
// FileName tells them apart.
INSTANTIATE_TEST_SUITE_P(
    EveryOutput, OutputTarget,
    ::testing::Values(TOutputCase{"ChartPng", {"chart"}, "chart.png"},
                      TOutputCase{"ChartSvg", {"chart"}, "chart.svg"},
                      TOutputCase{"LandscapeCsv", {"landscape"}, "landscape.csv"},
                      TOutputCase{"LandscapePng", {"landscape"}, "landscape.png"},
                      TOutputCase{"LandscapeSvg", {"landscape"}, "landscape.svg"}),
    [](const auto& info) { return std::string(info.param.Name); });

class InterruptedLandscape : public ::testing::TestWithParam<int> {};

// Ten million IFs at order 1 are quick to score and give a file of some 100 MB, long enough to
// write that the signal comes while it is written.
TEST_P(InterruptedLandscape, LeavesTheOldFileAndNothingBesideIt) {
    const TFolder folder;
    const std::string path = folder.Path("x.csv");
    std::ofstream(path) << "old";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // An ignored signal stays ignored across exec, so a test started with SIGHUP ignored would
        // pass that on and the child would survive it. The default action is restored first.
        std::signal(GetParam(), SIG_DFL);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        ::execl(TARNWICK_CLI_EXE, "tarnwick-cli", "landscape", "--rx-order", "2", "--tx-order", "2",
                "--from", "1", "--to", "10000000", "--jobs", "2", "--output", path.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // False also when the child never opened a file in the folder, for instance because exec
    // failed and it left with 127. The child has been reaped by the time this returns, so the
    // checks below see the folder's final state.
    EXPECT_TRUE(InterruptWhileWriting(child, folder.Folder(), GetParam()));
    EXPECT_EQ(ReadAll(path), "old");
    EXPECT_EQ(EntriesIn(folder.Folder()), 1u);
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedLandscape, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) {
                             // The last branch takes whatever is neither SIGTERM nor SIGINT:
                             // another signal added to the values needs its own name here, as test
                             // names must be unique.
                             return std::string(info.param == SIGTERM  ? "Term"
                                                : info.param == SIGINT ? "Int"
                                                                       : "Hup");
                         });

} // namespace
} // namespace tarnwick
