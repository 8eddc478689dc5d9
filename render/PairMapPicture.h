#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tarnwick {

// What the (IF1, IF2) map draws: the score of every pair of a grid of whole-kHz IFs, IF1 across
// and IF2 up, with whether the plan works at the pair.
struct TPairMapValues {
    std::int32_t FirstIF1 = 0; // kHz, the IF1 of column 0
    std::int32_t FirstIF2 = 0; // kHz, the IF2 of row 0
    std::int32_t IF1Count = 0;
    std::int32_t IF2Count = 0;
    // [i1 * IF2Count + i2]: the pair (FirstIF1 + i1, FirstIF2 + i2), IF1 then IF2 ascending.
    std::vector<double> Quality;
    std::vector<std::uint8_t> Feasible; // 1 where the plan works at the pair

    std::int32_t LastIF1() const { return FirstIF1 + IF1Count - 1; }
    std::int32_t LastIF2() const { return FirstIF2 + IF2Count - 1; }
    std::size_t IndexOf(std::int32_t i1, std::int32_t i2) const {
        return static_cast<std::size_t>(i1) * static_cast<std::size_t>(IF2Count) +
               static_cast<std::size_t>(i2);
    }
    bool Empty() const { return IF1Count <= 0 || IF2Count <= 0; }
    bool operator==(const TPairMapValues&) const = default;
};

// The pair marked on the map: the IF and IF2 of the main window (kHz).
using TPairMark = std::optional<std::pair<std::int32_t, std::int32_t>>;

} // namespace tarnwick
