#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// The longest line a filter or mixer table file may hold (bytes): far beyond any real one, so
// that a hostile file of one huge line is refused before it is taken apart.
inline constexpr std::size_t MaxLineBytes = std::size_t{64} << 10;

// "line <number> is too long (more than 64 KB)".
std::string LineTooLongText(std::size_t number);

// Walks a text line by line as SplitLines cuts it, holding nothing but the line at hand, so that
// a file of many empty lines takes no memory for them.
class TLineWalker {
  public:
    explicit TLineWalker(std::string_view text);

    // The next line, or none at the end of the text.
    std::optional<std::string_view> Next();
    // The number of the line Next gave last, from 1 (0 before the first).
    std::size_t Number() const { return Count; }

  private:
    std::string_view Rest;
    std::size_t Count = 0;
};

} // namespace tarnwick
