/*
 * Cuts a long row of scores down to what a plot of a given width can show, and finds the peak of a
 * visible stretch. ColumnScores and HighestScore both turn axis keys into indices through
 * VisibleOf, then limit these to the scores that exist.
 */
#include "render/LandscapeColumns.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnwick {

namespace {

// Indices of the IFs whose keys lie between lo and hi, both ends included; first may be below 0
// and last above the count, for the neighbours beyond the ends.
struct TVisible {
    std::int64_t First = 0; // ceil(lo) as an index
    std::int64_t Last = 0;  // floor(hi) as an index
};

TVisible VisibleOf(std::int32_t fromIF, double lo, double hi) {
    // The clamp must come before the cast, since converting a double outside the 64-bit range is
    // undefined. With fromIF 100, the keys 101.2 and 104.7 give the indices 2 and 4.
    return {static_cast<std::int64_t>(std::ceil(KeyNearIFs(lo))) - fromIF,
            static_cast<std::int64_t>(std::floor(KeyNearIFs(hi))) - fromIF};
}

} // namespace

double KeyNearIFs(double key) {
    constexpr double lowest = std::numeric_limits<std::int32_t>::min() - 2.0;
    constexpr double highest = std::numeric_limits<std::int32_t>::max() + 2.0;
    return std::clamp(key, lowest, highest);
}

std::vector<TColumnScores> ColumnScores(std::span<const double> quality, std::int32_t fromIF,
                                        double lo, double hi, int columns) {
    std::vector<TColumnScores> scores;
    const auto count = static_cast<std::int64_t>(quality.size());
    // Written as a negation so that a NaN key is turned away too.
    if (count == 0 || !(hi > lo) || columns < 1)
        return scores;
    const auto [a, b] = VisibleOf(fromIF, lo, hi);
    const std::int64_t first = std::max<std::int64_t>(a, 0);
    const std::int64_t last = std::min(b, count - 1);
    const auto keep = [&](std::int64_t i) {
        if (i >= 0 && i < count) {
            const double q = quality[static_cast<std::size_t>(i)];
            scores.push_back({static_cast<double>(fromIF + i), q, q});
        }
    };

    // When the view lies between two IFs, Last is below First and only the neighbours remain: with
    // fromIF 100, keys 101.2 to 101.7 keep the IFs 101 and 102, and the line still crosses the
    // plot.
    keep(a - 1);
    if (last - first + 1 <= columns) {
        for (std::int64_t i = first; i <= last; ++i)
            keep(i);
    } else {
        scores.reserve(static_cast<std::size_t>(columns) + 2);
        const double width = (hi - lo) / columns;
        int column = 0;
        double columnEnd = lo + width;
        double low = 0, high = 0;
        bool open = false;
        const auto close = [&] {
            if (open)
                scores.push_back({lo + (column + 0.5) * width, low, high});
            open = false;
        };
        for (std::int64_t i = first; i <= last; ++i) {
            const double key = static_cast<double>(fromIF + i);
            if (key >= columnEnd && column < columns - 1) {
                close();
                // The column is worked out from the key instead of counted up, which skips columns
                // without an IF. The limit matters for an IF exactly at hi, whose quotient would
                // be one column too many.
                column = std::min(columns - 1, static_cast<int>((key - lo) / width));
                columnEnd = lo + (column + 1) * width;
            }
            const double q = quality[static_cast<std::size_t>(i)];
            if (!open) {
                low = high = q;
                open = true;
            } else {
                low = std::min(low, q);
                high = std::max(high, q);
            }
        }
        close();
    }
    keep(b + 1);
    return scores;
}

double HighestScore(std::span<const double> quality, std::int32_t fromIF, double lo, double hi) {
    const auto [a, b] = VisibleOf(fromIF, lo, hi);
    const std::int64_t first = std::max<std::int64_t>(a, 0);
    const std::int64_t last = std::min(b, static_cast<std::int64_t>(quality.size()) - 1);
    // Also covers an empty quality, for which last is -1.
    if (first > last)
        return 0;
    return *std::max_element(quality.begin() + first, quality.begin() + last + 1);
}

} // namespace tarnwick
