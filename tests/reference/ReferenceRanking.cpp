#include "ReferenceRanking.h"

#include <cmath>

namespace tarnwick::reference {

bool ReferenceRanking::RankIF(std::int32_t ifKHz, double quality) {
    if (count_ == 0 || quality > Place(count_).Quality) {
        if (count_ >= Places)
            return false;
        ++count_;
        Place(count_) = {ifKHz, ifKHz, quality};
        return true;
    }
    std::int32_t k = count_;
    while (k >= 1 && quality <= Place(k).Quality)
        --k;
    const std::int32_t p = k + 1;
    if (ifKHz == Place(p).LastIF + 1 && std::fabs(quality - Place(p).Quality) < 0.0001) {
        Place(p).LastIF = ifKHz;
        return false;
    }
    const std::int32_t lastToMove = count_ < Places ? count_ : Places - 1;
    for (std::int32_t i = lastToMove; i >= p; --i)
        Place(i + 1) = Place(i);
    Place(p) = {ifKHz, ifKHz, quality};
    if (count_ < Places)
        ++count_;
    return true;
}

} // namespace tarnwick::reference
