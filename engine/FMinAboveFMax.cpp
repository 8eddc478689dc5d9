/*
 * Walks the plan once and gathers the indices of bands with reversed edges; equal edges pass.
 */
#include "engine/FMinAboveFMax.h"

namespace tarnwick {

std::vector<std::size_t> BandsWithFMinAboveFMax(const TBands& bands) {
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (FMinAboveFMax(bands[i]))
            indices.push_back(i);
    }
    return indices;
}

} // namespace tarnwick
