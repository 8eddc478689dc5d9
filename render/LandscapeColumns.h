#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tarnwick {

// The scores drawn at one key (kHz): one IF, or the lowest and highest of a pixel column's IFs.
struct TColumnScores {
    double Key = 0;
    double Min = 0;
    double Max = 0;

    bool operator==(const TColumnScores&) const = default;
};

// An axis key (kHz) held within a few kHz of the 32-bit IFs: every IF lies on the same side of it
// as before, and it converts to a 64-bit integer however far out the axis is zoomed.
double KeyNearIFs(double key);

// Reduces the scores of the IFs between the keys lo and hi (kHz, lo < hi) to at most two values
// per pixel column, so that drawing costs the same for a thousand IFs as for a million.
// quality[i] is the score of IF fromIF + i. With fewer IFs than columns every visible IF is kept
// as it is; otherwise column c (keys lo + c * (hi - lo) / columns onward) gives its lowest and
// highest score at its middle key, and columns without an IF are left out. The nearest IF beyond
// each end is added as it is, so that the line runs on to the plot's edges. Ascending keys.
std::vector<TColumnScores> ColumnScores(std::span<const double> quality, std::int32_t fromIF,
                                        double lo, double hi, int columns);

// The highest score of the IFs between the keys lo and hi; 0 when none lies there.
double HighestScore(std::span<const double> quality, std::int32_t fromIF, double lo, double hi);

} // namespace tarnwick
