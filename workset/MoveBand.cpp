/*
 * Moves one band to another row by rotating the stretch of bands between the two rows, so the
 * bands passed over keep their order.
 */
#include "workset/MoveBand.h"

#include <algorithm>

namespace tarnwick {

void MoveBand(TBands& bands, int from, int to) {
    const int count = static_cast<int>(bands.size());
    if (from < 0 || from >= count || to < -1 || to >= count)
        return;
    const int target = to < 0 ? count - 1 : to;
    const auto first = bands.begin();
    // From 1 to 3 in A B C D E, rotating [1, 4) about 2 gives A C D B E. When both rows are the
    // same, the other branch rotates nothing.
    if (from < target)
        std::rotate(first + from, first + from + 1, first + target + 1);
    else
        std::rotate(first + target, first + from, first + from + 1);
}

} // namespace tarnwick
