/*
 * Covers the plain contract of the atomic write, called without naming a kind of temporary: exact
 * bytes and mode for a new file, whole replacement of an old one, and the error code for each way
 * it can fail. The failure tests that start with something at the path also check that it is still
 * there afterwards.
 */
#include "storage/AtomicFile.h"
#include "FileSizeLimit.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick {
namespace {

using testing::ReadBytes;
using testing::TFileSizeLimit;
using testing::TTempFolder;
using testing::WriteBytes;

// Counts direct entries only, without going into subfolders; a result of 1 after a write means
// that no temporary was left.
std::size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator()));
}

TEST(WriteFileAtomically, CreatesFileWithExactBytesUnderTheUmask) {
    const TTempFolder folder;
    const std::string path = folder.Path("out.txt");
    // A fixed mask makes the expected mode independent of the environment: 0666 without 022 is
    // 0644. The old mask is restored before the first ASSERT, which could leave the test early and
    // pass the changed mask on to later tests.
    const mode_t oldMask = ::umask(022);
    const std::error_code error = WriteFileAtomically(path, std::string("a\0b\r\n", 5));
    ::umask(oldMask);
    ASSERT_FALSE(error) << error.message();
    EXPECT_EQ(ReadBytes(path), std::string("a\0b\r\n", 5));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST(WriteFileAtomically, ShorterContentReplacesLongerFileWhole) {
    const TTempFolder folder;
    const std::string path = folder.Path("out.txt");
    // 1000 bytes give way to 3, so writing over the old file without cutting it would leave 997 of
    // the old ones behind.
    WriteBytes(path, std::string(1000, 'x'));
    ASSERT_FALSE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(EntriesIn(folder.Folder()), 1u);
}

TEST(WriteFileAtomically, EmptyContentGivesEmptyFile) {
    const TTempFolder folder;
    const std::string path = folder.Path("out.txt");
    WriteBytes(path, "old");
    ASSERT_FALSE(WriteFileAtomically(path, ""));
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST(WriteFileAtomically, ReplacesTheTargetOfASymbolicLink) {
    const TTempFolder folder;
    const std::string target = folder.Path("real.ifm");
    const std::string link = folder.Path("link.ifm");
    WriteBytes(target, "old");
    std::filesystem::create_symlink(target, link);
    ASSERT_FALSE(WriteFileAtomically(link, "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), "new");
}

TEST(WriteFileAtomically, FailedWriteLeavesOldFileAndNoLeftovers) {
    const TTempFolder folder;
    const std::string path = folder.Path("out.txt");
    WriteBytes(path, "old content");
    std::error_code error;
    {
        // The limit of 16 bytes lies below the 100 to be written, so the write fails part way. The
        // block ends the limit before the checks run.
        const TFileSizeLimit limit(16);
        error = WriteFileAtomically(path, std::string(100, 'n'));
    }
    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(ReadBytes(path), "old content");
    EXPECT_EQ(EntriesIn(folder.Folder()), 1u);
}

TEST(WriteFileAtomically, MissingFolderFails) {
    const TTempFolder folder;
    // The parent folder "none" does not exist, and the writer must report that and not create it.
    EXPECT_EQ(WriteFileAtomically(folder.Path("none/out.txt"), "x"),
              std::errc::no_such_file_or_directory);
}

TEST(WriteFileAtomically, FolderInTheWayFails) {
    const TTempFolder folder;
    std::filesystem::create_directory(folder.Path("out.txt"));
    EXPECT_EQ(WriteFileAtomically(folder.Path("out.txt"), "x"), std::errc::is_a_directory);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("out.txt")));
}

TEST(WriteFileAtomically, ReadOnlyFileIsNotReplaced) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root";
    const TTempFolder folder;
    const std::string path = folder.Path("out.txt");
    WriteBytes(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    // Renaming over a file needs write permission on the folder, not on the file, so the refusal
    // has to come from a check of the target itself.
    EXPECT_EQ(WriteFileAtomically(path, "new"), std::errc::permission_denied);
    EXPECT_EQ(ReadBytes(path), "old");
}

} // namespace
} // namespace tarnwick
