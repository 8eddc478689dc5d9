#include "LandscapeDataFile.h"

#include "AtomicFile.h"
#include "TextConvert.h"

#include <charconv>

namespace tarnwick {

std::string LandscapeDataText(std::int32_t firstIF, std::span<const double> quality,
                              std::span<const std::uint8_t> feasible) {
    std::string text = "IF_kHz,Quality,Feasible\n";
    text.reserve(text.size() + quality.size() * 24);
    char line[64];
    for (std::size_t i = 0; i < quality.size(); ++i) {
        char* end = std::to_chars(line, line + sizeof line,
                                  std::int64_t{firstIF} + static_cast<std::int64_t>(i))
                        .ptr;
        *end++ = ',';
        end = std::to_chars(end, line + sizeof line, quality[i]).ptr;
        *end++ = ',';
        *end++ = feasible[i] != 0 ? '1' : '0';
        *end++ = '\n';
        text.append(line, end);
    }
    return text;
}

void SaveLandscapeData(const std::string& fileName, std::int32_t firstIF,
                       std::span<const double> quality, std::span<const std::uint8_t> feasible) {
    if (const std::error_code error =
            WriteFileAtomically(fileName, LandscapeDataText(firstIF, quality, feasible)))
        throw TError("Cannot create file \"" + fileName + "\". " + error.message());
}

} // namespace tarnwick
