/*
 * Forks a child that rewrites one file without end, has a signal interrupt it, and checks that the
 * file then holds the old text or the new one in full, with no second entry in the folder. The
 * cases pair three signals with both kinds of temporary.
 */
#include "InterruptedWrite.h"
#include "TempFolder.h"
#include "storage/AtomicFile.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::EntriesIn;
using testing::InterruptWhileWriting;
using testing::ReadBytes;
using testing::TTempFolder;
using testing::WriteBytes;

struct TInterruptCase {
    const char* Name;
    int Signal;
    TTemporaryKind Temporary;
};

void PrintTo(const TInterruptCase& c, std::ostream* out) {
    *out << c.Name;
}

class InterruptedWrite : public ::testing::TestWithParam<TInterruptCase> {};

TEST_P(InterruptedWrite, LeavesAWholeFileAndNothingBesideIt) {
    const TTempFolder folder;
    const std::string path = folder.Path("x.csv");
    WriteBytes(path, "old");
    // 16 MiB makes each write long enough for a signal to land inside it.
    const std::string content(16 << 20, 'n');
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Ignored signals stay ignored across fork, as SIGHUP does under nohup, so the default
        // action is put back; otherwise the child could loop for ever.
        std::signal(GetParam().Signal, SIG_DFL);
        for (;;)
            WriteFileAtomically(path, content, GetParam().Temporary);
    }
    EXPECT_TRUE(InterruptWhileWriting(child, folder.Folder(), GetParam().Signal));
    const std::string left = ReadBytes(path);
    // Compared as a bool, so a failure prints the size and not megabytes of text.
    EXPECT_TRUE(left == "old" || left == content) << left.size() << " bytes";
    EXPECT_EQ(EntriesIn(folder.Folder()), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    WriteFileAtomically, InterruptedWrite,
    ::testing::Values(TInterruptCase{"UnnamedTerm", SIGTERM, TTemporaryKind::tkUnnamed},
                      TInterruptCase{"UnnamedInt", SIGINT, TTemporaryKind::tkUnnamed},
                      TInterruptCase{"UnnamedHup", SIGHUP, TTemporaryKind::tkUnnamed},
                      TInterruptCase{"NamedTerm", SIGTERM, TTemporaryKind::tkNamed},
                      TInterruptCase{"NamedInt", SIGINT, TTemporaryKind::tkNamed},
                      TInterruptCase{"NamedHup", SIGHUP, TTemporaryKind::tkNamed}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace tarnwick
