#include "AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick {

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// The file that a save really changes: the target of a symbolic link, else the name itself.
std::string ResolvedTarget(const std::string& fileName) {
    struct stat link {};
    if (::lstat(fileName.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return fileName;
    char resolved[PATH_MAX];
    return ::realpath(fileName.c_str(), resolved) != nullptr ? std::string(resolved) : fileName;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates a new, empty file beside the target under an unused name; the umask applies.
int CreateSibling(const std::string& target, std::string& siblingName) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        siblingName = target + ".tmp" + std::to_string(random() % 1000000000);
        const int fd = ::open(siblingName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

std::error_code WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return LastError();
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// Gives the new file the old one's permissions and, where the system allows it, its owner.
std::error_code CopyAccess(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Only a privileged process may give a file away; the permissions still carry over.
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0 ? std::error_code() : LastError();
}

// Makes the rename itself survive a crash; a folder that refuses this has nothing to lose.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::error_code WriteFileAtomically(const std::string& fileName, std::string_view content) {
    const std::string target = ResolvedTarget(fileName);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return LastError();

    std::string sibling;
    const int fd = CreateSibling(target, sibling);
    if (fd < 0)
        return LastError();
    std::error_code error = WriteAll(fd, content);
    if (!error && exists)
        error = CopyAccess(fd, old);
    if (!error && ::fsync(fd) != 0)
        error = LastError();
    if (::close(fd) != 0 && !error)
        error = LastError();
    if (!error && ::rename(sibling.c_str(), target.c_str()) != 0)
        error = LastError();
    if (error) {
        ::unlink(sibling.c_str());
        return error;
    }
    SyncFolder(FolderOf(target));
    return {};
}

} // namespace tarnwick
