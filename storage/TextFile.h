#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// The most a band map or a mixer table file may hold. A 100,000-band map is about 10 MB, so this
// leaves room for any real plan while a device or a runaway file cannot exhaust memory.
inline constexpr std::int64_t MaxTextFileBytes = std::int64_t{256} << 20;

// Reads a whole map or table file; none when there is no such file (or folder on the way). Its
// bytes are taken as they are, except that UTF-16 with its mark (as spreadsheets and some editors
// save "Unicode text") is converted to UTF-8 behind a UTF-8 mark. Before reading anything it
// refuses what is not a regular file (a folder, a device, a pipe that would wait for ever for a
// writer) and a file above MaxTextFileBytes. Fails (TFileError) with "Cannot open file \"<name>\".
// <reason>", the reason the system's where it gives one.
std::optional<std::string> ReadFileText(const std::string& fileName);

// A text cut into lines: CR LF, LF and a lone CR each end a line, and an end without one ends the
// last line. A UTF-8 mark in front is no part of the first line.
struct TTextLines {
    bool ByteOrderMark = false;
    std::vector<std::string_view> Lines; // views into the text given
};

TTextLines SplitLines(std::string_view text);

} // namespace tarnwick
