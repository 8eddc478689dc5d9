/*
 * Checks the exit status of the command-line program in two ways. Tables of argument lists go
 * through RunCliWith, and one parameterised test compares the status and wants a message with no
 * output. Failures to write standard output are tried on the built executable instead:
 * StatusWithStdout forks, spoils descriptor 1 in the child only, since gtest reports on its own,
 * runs the program there and returns its status.
 */
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tarnwick {
namespace {

using testing::MapPath;
using testing::RunCliWith;

const std::string Table = MapPath("published.csv");

// One rule for every command: 2 for words that do not parse or lie outside their documented
// range, 1 for files, band numbers and plans or ranges the computation refuses.
struct TStatusCase {
    // Becomes the last part of the gtest test name through the lambdas below, so it may hold only
    // letters, digits and underscores and must be unique within its instantiation.
    const char* Name;
    std::vector<std::string> Args;
    int Status;
};

void PrintTo(const TStatusCase& c, std::ostream* out) {
    *out << c.Name;
}

class ExitStatus : public ::testing::TestWithParam<TStatusCase> {};

TEST_P(ExitStatus, FollowsTheRule) {
    const testing::TCliResult result = RunCliWith(GetParam().Args);
    EXPECT_EQ(result.Status, GetParam().Status) << result.Err;
    EXPECT_FALSE(result.Err.empty());
    EXPECT_TRUE(result.Out.empty());
}

// LevelAboveRange passes a table because a level option without one is an error of its own, also
// with status 2, and would hide the range check. The pole counts 0 and 21 lie just outside the
// accepted 1..20, and the edges 7000:7000 show that F1 must be strictly below F2.
INSTANTIATE_TEST_SUITE_P(
    BadUsage, ExitStatus,
    ::testing::Values(
        TStatusCase{"OrderAboveRange", {"spurs", "--rx-order", "51"}, 2},
        TStatusCase{"LevelAboveRange", {"spurs", "--mixer", Table, "--ref-level", "301"}, 2},
        TStatusCase{"TargetAboveRange", {"responses", "--target", "1e308"}, 2},
        TStatusCase{"JobsAboveRange", {"scan", "--jobs", "257"}, 2},
        TStatusCase{"WidthBelowRange", {"chart", "--output", "x.png", "--width", "10"}, 2},
        TStatusCase{"IFNotWhole", {"spurs", "--if", "8867.5"}, 2},
        TStatusCase{"ModelWithNoPoles", {"responses", "--filter", "2=butterworth:0"}, 2},
        TStatusCase{"ModelWithTooManyPoles", {"filters", "--filter", "2=butterworth:21"}, 2},
        TStatusCase{"ModelEdgesEqual", {"responses", "--filter", "2=butterworth:3:7000:7000"}, 2},
        TStatusCase{"ModelEdgesReversed", {"filters", "--filter", "2=butterworth:3:7200:7000"}, 2},
        TStatusCase{"UnknownCommand", {"spurious"}, 2},
        TStatusCase{"UnknownOption", {"spurs", "--spurious"}, 2},
        TStatusCase{"UnknownWord", {"spurs", "--view", "all"}, 2},
        TStatusCase{"UnknownWeighting", {"score", "--weight", "loudness"}, 2},
        TStatusCase{"LevelOptionWithoutTable", {"spurs", "--floor", "-90"}, 2}),
    [](const auto& info) { return std::string(info.param.Name); });

// The words here parse, and the refusal comes later: band 10 is a good number, but the plan ends
// at band 9. The range 1..10000001 holds 10000001 whole numbers, one over ten million, and
// -5000000..5000001 holds as many when 0 is left out.
INSTANTIATE_TEST_SUITE_P(
    Refused, ExitStatus,
    ::testing::Values(
        TStatusCase{"MapMissing", {"spurs", MapPath("no-such-map.ifm")}, 1},
        TStatusCase{"MapUnusable", {"spurs", MapPath("bad-gap.ifm")}, 1},
        TStatusCase{"FilterFileMissing", {"responses", "--filter", "2=" + MapPath("no.s2p")}, 1},
        TStatusCase{"MaskBandNotInPlan", {"mask", "--mixer", Table, "--band", "10"}, 1},
        TStatusCase{"FilterBandNotInPlan", {"responses", "--filter", "10=butterworth:3"}, 1},
        TStatusCase{"FilterLossBandNotInPlan",
                    {"filter-loss", "--band", "10", "--from", "1", "--to", "2"},
                    1},
        TStatusCase{"RangeEndingAtZero", {"scan", "--from", "-3", "--to", "0"}, 1},
        TStatusCase{"RangeStartingAtZero", {"landscape", "--from", "0", "--to", "5"}, 1},
        TStatusCase{"RangeReversed", {"zones", "--from", "10", "--to", "5"}, 1},
        TStatusCase{"ScanOverTenMillionIFs", {"scan", "--from", "1", "--to", "10000001"}, 1},
        TStatusCase{"LandscapeOverTenMillionIFs",
                    {"landscape", "--from", "-5000000", "--to", "5000001"},
                    1},
        TStatusCase{"ZonesOverTenMillionIFs", {"zones", "--from", "1", "--to", "2147483647"}, 1},
        TStatusCase{"ResponsesAtIFZero", {"responses", "--if", "0"}, 1},
        TStatusCase{"FiltersAtNegativeIF", {"filters", "--if", "-5"}, 1},
        TStatusCase{"MaskAtIFZero", {"mask", "--mixer", Table, "--band", "2", "--if", "0"}, 1},
        TStatusCase{
            "OutputInMissingFolder", {"landscape", "--output", "/nonexistent/folder/x.csv"}, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

// Where the standard output of a real run goes.
enum class TStdout { toFull, closed };

struct TStdoutCase {
    const char* Name;
    const char* Option;
    TStdout Stdout;
};

void PrintTo(const TStdoutCase& c, std::ostream* out) {
    *out << c.Name;
}

// The status of tarnwick-cli run with the one option and its standard output as asked.
int StatusWithStdout(const char* option, TStdout where) {
    const pid_t child = ::fork();
    // execl returns only on failure. _exit(127) then ends the child without running the exit
    // handlers copied from the test process, and 127 cannot be taken for the expected 1.
    if (child == 0) {
        // The messages are not looked at; opened first, so that no file takes the closed 1.
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        // A write to /dev/full fails with ENOSPC, as on a full disk, and a write to a closed
        // descriptor with EBADF. Buffered output may meet either error only when it is flushed.
        if (where == TStdout::toFull)
            ::dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO);
        else
            ::close(STDOUT_FILENO);
        ::execl(TARNWICK_CLI_EXE, "tarnwick-cli", option, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // WEXITSTATUS has a meaning only after a normal exit. A child killed by a signal gives -1,
    // which no real exit status (0..255) can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class UnwritableStdout : public ::testing::TestWithParam<TStdoutCase> {};

TEST_P(UnwritableStdout, HelpAndVersionFail) {
    EXPECT_EQ(StatusWithStdout(GetParam().Option, GetParam().Stdout), 1);
}

INSTANTIATE_TEST_SUITE_P(
    ExitStatus, UnwritableStdout,
    ::testing::Values(TStdoutCase{"HelpToFull", "--help", TStdout::toFull},
                      TStdoutCase{"HelpClosed", "--help", TStdout::closed},
                      TStdoutCase{"VersionToFull", "--version", TStdout::toFull},
                      TStdoutCase{"VersionClosed", "--version", TStdout::closed}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace tarnwick
