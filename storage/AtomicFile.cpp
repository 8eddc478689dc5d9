#include "storage/AtomicFile.h"

#include "engine/Error.h"
#include "storage/FileError.h"
#include "storage/SignalCleanup.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick {

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

class TFileKindCategory : public std::error_category {
  public:
    const char* name() const noexcept override { return "file kind"; }
    std::string message(int) const override { return NotRegularFileText; }
    std::error_condition default_error_condition(int value) const noexcept override {
        return std::generic_category().default_error_condition(value);
    }
};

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

// A name beside the target that is not taken yet, tried by `use` until it does not fail with
// EEXIST; the descriptor or result `use` gives, -1 with errno set on failure.
template <typename TUse>
int WithUnusedSibling(const std::string& target, std::string& sibling, TUse&& use) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        sibling = target + ".tmp" + std::to_string(random() % 1000000000);
        const int result = use(sibling);
        if (result >= 0 || errno != EEXIST)
            return result;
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

// The content, its access and its flush to disk; the descriptor is closed either way.
std::error_code FillAndClose(int fd, std::string_view content, const struct stat* old) {
    std::error_code error = WriteAll(fd, content);
    if (!error && old)
        error = CopyAccess(fd, *old);
    if (!error && ::fsync(fd) != 0)
        error = LastError();
    if (::close(fd) != 0 && !error)
        error = LastError();
    return error;
}

// Makes the rename itself survive a crash; a folder that refuses this has nothing to lose.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The unnamed form; none when the folder's file system offers no unnamed files.
std::optional<std::error_code>
WriteThroughUnnamed(const std::string& target, std::string_view content, const struct stat* old) {
    const int fd = ::open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL
                   ? std::nullopt
                   : std::optional(LastError());
    std::error_code error = WriteAll(fd, content);
    if (!error && old)
        error = CopyAccess(fd, *old);
    if (!error && ::fsync(fd) != 0)
        error = LastError();
    if (error) {
        ::close(fd);
        return error;
    }
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    std::string sibling;
    {
        // Between the link and the rename the file has a temporary name; no signal may end
        // the process there.
        const TSignalsHeld held;
        if (WithUnusedSibling(target, sibling, [&](const std::string& name) {
                return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
            }) != 0)
            error = LastError();
        else if (::rename(sibling.c_str(), target.c_str()) != 0) {
            error = LastError();
            ::unlink(sibling.c_str());
        }
    }
    if (::close(fd) != 0 && !error)
        error = LastError();
    return error;
}

// The named form: a terminating signal before the rename removes the temporary.
std::error_code WriteThroughNamed(const std::string& target, std::string_view content,
                                  const struct stat* old) {
    TSignalCleanup cleanup;
    std::string sibling;
    int fd = -1;
    {
        const TSignalsHeld held;
        fd = WithUnusedSibling(target, sibling, [](const std::string& name) {
            return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        });
        if (fd < 0)
            return LastError();
        cleanup.Watch(sibling);
    }
    std::error_code error = FillAndClose(fd, content, old);
    const TSignalsHeld held;
    if (!error && ::rename(sibling.c_str(), target.c_str()) != 0)
        error = LastError();
    if (error)
        ::unlink(sibling.c_str());
    cleanup.Forget();
    return error;
}

} // namespace

std::error_code NotRegularFile() {
    static const TFileKindCategory category;
    return {EINVAL, category};
}

std::error_code WriteFileAtomically(const std::string& fileName, std::string_view content) {
    return WriteFileAtomically(fileName, content, TTemporaryKind::tkUnnamed);
}

std::error_code WriteFileAtomically(const std::string& fileName, std::string_view content,
                                    TTemporaryKind temporary) {
    const std::string target = ResolvedTarget(fileName);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    if (exists && !S_ISREG(old.st_mode))
        return NotRegularFile();
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return LastError();

    const struct stat* oldAccess = exists ? &old : nullptr;
    std::optional<std::error_code> error;
    if (temporary == TTemporaryKind::tkUnnamed)
        error = WriteThroughUnnamed(target, content, oldAccess);
    if (!error)
        error = WriteThroughNamed(target, content, oldAccess);
    if (*error)
        return *error;
    SyncFolder(FolderOf(target));
    return {};
}

void SaveFileAtomically(const std::string& fileName, std::string_view content) {
    if (const std::error_code error = WriteFileAtomically(fileName, content))
        throw TError("Cannot create file \"" + fileName + "\". " + error.message());
}

} // namespace tarnwick
