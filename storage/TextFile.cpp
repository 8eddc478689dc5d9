#include "storage/TextFile.h"

#include "storage/FileError.h"
#include "storage/LineWalker.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tarnwick {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The error number goes with the message, so that a caller can tell what the system refused.
[[noreturn]] void Fail(const std::string& fileName, const std::string& reason, int error) {
    throw TFileError("Cannot open file \"" + fileName + "\". " + reason, error);
}

[[noreturn]] void FailWith(const std::string& fileName, int error) {
    Fail(fileName, std::generic_category().message(error), error);
}

[[noreturn]] void FailTooLarge(const std::string& fileName) {
    Fail(fileName,
         "It is larger than " + std::to_string(MaxTextFileBytes >> 20) +
             " MB, the most a map or table file may hold",
         EFBIG);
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
        Fail(fileName, NotRegularFileText, EINVAL);
    if (status.st_size > MaxTextFileBytes)
        FailTooLarge(fileName);
}

void AppendUtf8(std::string& text, char32_t code) {
    const auto byte = [&text](char32_t value) { text += static_cast<char>(value); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | (code >> 6));
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | (code >> 12));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | (code >> 18));
        byte(0x80 | ((code >> 12) & 0x3F));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

// UTF-16 after its mark, as UTF-8 behind a UTF-8 mark; what is no UTF-16 (a lone surrogate, an
// odd last byte) becomes U+FFFD.
std::string Utf8FromUtf16(std::string_view bytes, bool bigEndian) {
    const auto unit = [&bytes, bigEndian](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? first << 8 | second : second << 8 | first);
    };
    const auto isHigh = [](char32_t u) { return u >= 0xD800 && u <= 0xDBFF; };
    const auto isLow = [](char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
    std::string text(ByteOrderMark);
    text.reserve(bytes.size() * 3 / 2);
    std::size_t i = 2;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t code = unit(i);
        if (isHigh(code) && i + 3 < bytes.size() && isLow(unit(i + 2))) {
            code = 0x10000 + ((code - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (isHigh(code) || isLow(code)) {
            code = 0xFFFD;
        }
        AppendUtf8(text, code);
    }
    if (i < bytes.size())
        AppendUtf8(text, 0xFFFD);
    return text;
}

// Text as the readers take it: UTF-8 (or any 8-bit text) as it is, UTF-16 by its mark
// converted.
std::string Utf8Text(std::string bytes) {
    if (bytes.starts_with("\xFF\xFE"))
        return Utf8FromUtf16(bytes, false);
    if (bytes.starts_with("\xFE\xFF"))
        return Utf8FromUtf16(bytes, true);
    return bytes;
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
            return Utf8Text(std::move(text));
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
    TLineWalker walker(text);
    while (const std::optional<std::string_view> line = walker.Next())
        result.Lines.push_back(*line);
    return result;
}

} // namespace tarnwick
