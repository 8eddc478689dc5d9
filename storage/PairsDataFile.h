#pragma once

#include "engine/Error.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tarnwick {

// Scores of (IF1, IF2) pairs, IF1 major: element i * IF2s.size() + j is (FirstIF1 + i, IF2s[j])
// (kHz), with its quality and 1 where the chain works.
struct TPairsData {
    std::int32_t FirstIF1 = 0;
    std::span<const std::int32_t> IF2s;
    std::span<const double> Quality;
    std::span<const std::uint8_t> Feasible;
};

// Appends the line of element `index`: IF1 and IF2 (kHz), its quality written so that it reads
// back as the same double (point as decimal separator) and 1 or 0 for whether the chain works,
// separated by `separator`, ended by LF.
void AppendPairLine(std::string& text, const TPairsData& pairs, std::size_t index, char separator);

// The pairs as CSV text: the header "IF1_kHz,IF2_kHz,Quality,Feasible", then the line of each
// element of `indices` in that order, or without them of every element in order; lines end in LF.
std::string PairsDataText(const TPairsData& pairs,
                          std::optional<std::span<const std::size_t>> indices = std::nullopt);

// Writes that text to the file, replacing any old file in one step; on failure (TError "Cannot
// create file \"<name>\". <the system's reason>") the previous file is left as it was.
void SavePairsData(const std::string& fileName, const TPairsData& pairs,
                   std::optional<std::span<const std::size_t>> indices = std::nullopt);

} // namespace tarnwick
