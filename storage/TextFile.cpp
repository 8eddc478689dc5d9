#include "TextFile.h"

#include "TextConvert.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tarnwick {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void Fail(const std::string& fileName, const std::string& reason) {
    throw TError("Cannot open file \"" + fileName + "\". " + reason);
}

[[noreturn]] void FailWith(const std::string& fileName, int error) {
    Fail(fileName, std::generic_category().message(error));
}

[[noreturn]] void FailTooLarge(const std::string& fileName) {
    Fail(fileName, "It is larger than " + std::to_string(MaxTextFileBytes >> 20) +
                       " MB, the most a map or table file may hold");
}

// Closes the descriptor however the read ends.
class TDescriptor {
  public:
    explicit TDescriptor(int fd) : Fd(fd) {}
    ~TDescriptor() { ::close(Fd); }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return Fd; }

  private:
    int Fd;
};

void CheckKind(const std::string& fileName, const struct stat& status) {
    if (S_ISDIR(status.st_mode))
        FailWith(fileName, EISDIR);
    if (!S_ISREG(status.st_mode))
        Fail(fileName, "It is not a regular file");
    if (status.st_size > MaxTextFileBytes)
        FailTooLarge(fileName);
}

} // namespace

std::optional<std::string> ReadFileText(const std::string& fileName) {
    // Without blocking, so that a pipe with no writer is refused instead of waited for.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;
    if (fd < 0)
        FailWith(fileName, errno);
    const TDescriptor file(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        FailWith(fileName, errno);
    CheckKind(fileName, status);

    std::string text;
    text.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got == 0)
            return text;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            FailWith(fileName, errno);
        text.append(buffer, static_cast<std::size_t>(got));
        // A file that grows while it is read is held to the same limit.
        if (static_cast<std::int64_t>(text.size()) > MaxTextFileBytes)
            FailTooLarge(fileName);
    }
}

TTextLines SplitLines(std::string_view text) {
    TTextLines result;
    result.ByteOrderMark = text.starts_with(ByteOrderMark);
    if (result.ByteOrderMark)
        text.remove_prefix(ByteOrderMark.size());
    while (!text.empty()) {
        const auto end = std::min(text.find_first_of("\r\n"), text.size());
        result.Lines.push_back(text.substr(0, end));
        const bool crLf = text.substr(end).starts_with("\r\n");
        text.remove_prefix(std::min(text.size(), end + (crLf ? 2 : 1)));
    }
    return result;
}

} // namespace tarnwick
