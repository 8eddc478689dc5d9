/*
 * Checks what an atomic write does with the thing already at its path. Pipes, sockets and devices,
 * reached directly or through links, must be refused and left in place, while a link to a regular
 * file must have that file replaced and stay a link. The tests run with both kinds of temporary.
 */
#include "TempFolder.h"
#include "storage/AtomicFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tarnwick {
namespace {

using testing::ReadBytes;
using testing::TTempFolder;
using testing::WriteBytes;

// A target that is not a regular file, made in the folder, and how to tell it is still there.
struct TSpecialTarget {
    const char* Name;
    std::function<std::string(const TTempFolder&)> Make; // gives the path to write to
    std::function<bool(const struct stat&)> IsKept;      // of the file the path leads to
};

void PrintTo(const TSpecialTarget& c, std::ostream* out) {
    *out << c.Name;
}

// Opening a pipe for writing blocks while it has no reader, so a writer that opened the target
// before checking its type would hang here.
std::string Fifo(const TTempFolder& folder) {
    const std::string path = folder.Path("pipe");
    ::mkfifo(path.c_str(), 0600);
    return path;
}

std::string Socket(const TTempFolder& folder) {
    const std::string path = folder.Path("socket");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Zeroed first because copy adds no terminator; leaving the last byte of sun_path alone keeps
    // the path terminated.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(fd);
    // bind made the entry in the folder, and it outlives the closed descriptor.
    return path;
}

// The link's name is fixed, so a folder has room for one such link; a chain needs another name for
// its inner link.
std::string LinkTo(const TTempFolder& folder, const std::string& target) {
    const std::string link = folder.Path("link.png");
    std::filesystem::create_symlink(target, link);
    return link;
}

// These checks get the result of stat, which follows links, so a link is judged by what it finally
// leads to.
bool IsCharacterDevice(const struct stat& s) {
    return S_ISCHR(s.st_mode);
}
bool IsFifo(const struct stat& s) {
    return S_ISFIFO(s.st_mode);
}
bool IsSocket(const struct stat& s) {
    return S_ISSOCK(s.st_mode);
}

class SpecialTarget : public ::testing::TestWithParam<TSpecialTarget> {};

TEST_P(SpecialTarget, IsRefusedAndLeftAsItIs) {
    const TTempFolder folder;
    const std::string path = GetParam().Make(folder);
    // Both kinds run against the same target, so the second pass also needs the first to have left
    // it intact.
    for (const TTemporaryKind kind : {TTemporaryKind::tkUnnamed, TTemporaryKind::tkNamed}) {
        const std::error_code error = WriteFileAtomically(path, "new", kind);
        EXPECT_EQ(error, std::errc::invalid_argument);
        // The code equals invalid_argument but has its own text, so the message is checked
        // separately.
        EXPECT_EQ(error.message(), "It is not a regular file");
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_TRUE(GetParam().IsKept(after));
    }
    // The number of entries differs by case (one for Fifo, three for LinkToLinkToSocket), so
    // leftovers are sought by name and not by count.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Folder()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    WriteFileAtomically, SpecialTarget,
    ::testing::Values(
        TSpecialTarget{"Fifo", Fifo, IsFifo}, TSpecialTarget{"Socket", Socket, IsSocket},
        TSpecialTarget{"LinkToDevice", [](const TTempFolder& f) { return LinkTo(f, "/dev/null"); },
                       IsCharacterDevice},
        TSpecialTarget{"LinkToFifo", [](const TTempFolder& f) { return LinkTo(f, Fifo(f)); },
                       IsFifo},
        TSpecialTarget{"LinkToLinkToSocket",
                       [](const TTempFolder& f) {
                           // Builds link.png -> inner -> socket, so following only one link would
                           // still find a link.
                           const std::string inner = f.Path("inner");
                           std::filesystem::create_symlink(Socket(f), inner);
                           return LinkTo(f, inner);
                       },
                       IsSocket}),
    [](const auto& info) { return std::string(info.param.Name); });

class EveryTemporary : public ::testing::TestWithParam<TTemporaryKind> {};

TEST_P(EveryTemporary, LinkToRegularFileReplacesTheFileNotTheLink) {
    const TTempFolder folder;
    const std::string target = folder.Path("real.csv");
    WriteBytes(target, "old");
    ::chmod(target.c_str(), 0600);
    // The target was set to 0600 just before; a file newly created under a common umask of 022
    // would get 0644, so finding 0600 later shows that the old mode was carried over.
    const std::string link = LinkTo(folder, target);
    ASSERT_FALSE(WriteFileAtomically(link, "new", GetParam()));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), "new");
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    // Two entries are the link and its target; a third would be a leftover temporary.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Folder()),
                            std::filesystem::directory_iterator()),
              2);
}

TEST_P(EveryTemporary, NewFileHasTheContentAndNothingBesideIt) {
    const TTempFolder folder;
    const std::string path = folder.Path("out.csv");
    // The explicit length keeps the zero byte; built from the bare literal, the string would end
    // after "a".
    ASSERT_FALSE(WriteFileAtomically(path, std::string("a\0b", 3), GetParam()));
    EXPECT_EQ(ReadBytes(path), std::string("a\0b", 3));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Folder()),
                            std::filesystem::directory_iterator()),
              1);
}

INSTANTIATE_TEST_SUITE_P(WriteFileAtomically, EveryTemporary,
                         ::testing::Values(TTemporaryKind::tkUnnamed, TTemporaryKind::tkNamed),
                         [](const auto& info) {
                             return info.param == TTemporaryKind::tkNamed ? "Named" : "Unnamed";
                         });

} // namespace
} // namespace tarnwick
