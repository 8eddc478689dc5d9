/*
 * Turns landscape values into text lines and saves them as a CSV file. SaveLandscapeData builds
 * the whole text in memory through LandscapeDataText, which calls AppendLandscapeLine once for
 * each IF.
 */
#include "storage/LandscapeDataFile.h"

#include "storage/AtomicFile.h"

#include <charconv>

namespace tarnwick {

void AppendLandscapeLine(std::string& text, std::int64_t ifKHz, double quality, bool feasible,
                         char separator) {
    // An integer takes at most 20 characters and a shortest-form double 24; with two separators,
    // the flag and the LF that makes 48, so 64 is enough and the to_chars results need no check.
    char line[64];
    char* end = std::to_chars(line, line + sizeof line, ifKHz).ptr;
    *end++ = separator;
    end = std::to_chars(end, line + sizeof line, quality).ptr;
    *end++ = separator;
    *end++ = feasible ? '1' : '0';
    *end++ = '\n';
    text.append(line, end);
}

std::string LandscapeDataText(std::int32_t firstIF, std::span<const double> quality,
                              std::span<const std::uint8_t> feasible) {
    std::string text = "IF_kHz,Quality,Feasible\n";
    text.reserve(text.size() + quality.size() * 24);
    for (std::size_t i = 0; i < quality.size(); ++i)
        AppendLandscapeLine(text, std::int64_t{firstIF} + static_cast<std::int64_t>(i), quality[i],
                            feasible[i] != 0, ',');
    return text;
}

void SaveLandscapeData(const std::string& fileName, std::int32_t firstIF,
                       std::span<const double> quality, std::span<const std::uint8_t> feasible) {
    SaveFileAtomically(fileName, LandscapeDataText(firstIF, quality, feasible));
}

} // namespace tarnwick
