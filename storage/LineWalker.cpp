/*
 * Cuts a text into lines on demand, as views into the caller's text, which must outlive them. The
 * walker does not enforce MaxLineBytes; LineTooLongText only words the failure.
 */
#include "storage/LineWalker.h"

#include <algorithm>

namespace tarnwick {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

} // namespace

TLineWalker::TLineWalker(std::string_view text) : Rest(text) {
    if (Rest.starts_with(Utf8Mark))
        Rest.remove_prefix(Utf8Mark.size());
}

std::optional<std::string_view> TLineWalker::Next() {
    if (Rest.empty())
        return std::nullopt;
    const auto end = std::min(Rest.find_first_of("\r\n"), Rest.size());
    const std::string_view line = Rest.substr(0, end);
    const bool crLf = Rest.substr(end).starts_with("\r\n");
    // Clipping covers a last line without a break. "a\r\nb" gives "a", drops three bytes and
    // leaves "b"; a final break yields no extra empty line.
    Rest.remove_prefix(std::min(Rest.size(), end + (crLf ? 2 : 1)));
    ++Count;
    return line;
}

std::string LineTooLongText(std::size_t number) {
    return "line " + std::to_string(number) + " is too long (more than " +
           std::to_string(MaxLineBytes >> 10) + " KB)";
}

} // namespace tarnwick
