/*
 * Writes scored IF pairs as CSV, one line for each element, either all of them or a chosen list. A
 * flat index stands for both frequencies, and AppendPairLine works them out again from it. The
 * text is complete before the file is touched.
 */
#include "storage/PairsDataFile.h"

#include "storage/AtomicFile.h"

#include <charconv>

namespace tarnwick {

namespace {

// std::to_chars ignores the locale and gives a double's shortest text that reads back the same; 32
// characters hold any such double or 64-bit integer.
template <typename T> void AppendNumber(std::string& text, T value) {
    char digits[32];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

} // namespace

void AppendPairLine(std::string& text, const TPairsData& pairs, std::size_t index, char separator) {
    // With 3 IF2s and FirstIF1 = 45000, index 7 is IF1 45002 (7 / 3 = 2) and IF2s[1] (7 % 3 = 1).
    // IF2s must not be empty, and index must lie within Quality and Feasible.
    const std::size_t perIF1 = pairs.IF2s.size();
    AppendNumber(text, std::int64_t{pairs.FirstIF1} + static_cast<std::int64_t>(index / perIF1));
    text += separator;
    AppendNumber(text, pairs.IF2s[index % perIF1]);
    text += separator;
    AppendNumber(text, pairs.Quality[index]);
    text += separator;
    text += pairs.Feasible[index] != 0 ? '1' : '0';
    text += '\n';
}

std::string PairsDataText(const TPairsData& pairs,
                          std::optional<std::span<const std::size_t>> indices) {
    std::string text = "IF1_kHz,IF2_kHz,Quality,Feasible\n";
    if (indices) {
        text.reserve(text.size() + indices->size() * 32);
        for (const std::size_t index : *indices)
            AppendPairLine(text, pairs, index, ',');
        return text;
    }
    text.reserve(text.size() + pairs.Quality.size() * 32);
    for (std::size_t index = 0; index < pairs.Quality.size(); ++index)
        AppendPairLine(text, pairs, index, ',');
    return text;
}

void SavePairsData(const std::string& fileName, const TPairsData& pairs,
                   std::optional<std::span<const std::size_t>> indices) {
    SaveFileAtomically(fileName, PairsDataText(pairs, indices));
}

} // namespace tarnwick
