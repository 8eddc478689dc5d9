#include "ReferenceRanking.h"

#include <cmath>

namespace tarnwick::reference {

bool ReferenceRanking::RankIF(std::int32_t ifKHz, double quality) {
    if (Filled == 0 || quality > Place(Filled).Quality) {
        if (Filled >= Places)
            return false;
        ++Filled;
        Place(Filled) = {ifKHz, ifKHz, quality};
        return true;
    }
    std::int32_t k = Filled;
    while (k >= 1 && quality <= Place(k).Quality)
        --k;
    const std::int32_t p = k + 1;
    if (ifKHz == Place(p).LastIF + 1 && std::fabs(quality - Place(p).Quality) < 0.0001) {
        Place(p).LastIF = ifKHz;
        return false;
    }
    const std::int32_t lastToMove = Filled < Places ? Filled : Places - 1;
    for (std::int32_t i = lastToMove; i >= p; --i)
        Place(i + 1) = Place(i);
    Place(p) = {ifKHz, ifKHz, quality};
    if (Filled < Places)
        ++Filled;
    return true;
}

} // namespace tarnwick::reference
