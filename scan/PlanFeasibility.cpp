/*
 * Intersects the positive-LO stretches of the selected bands, so that one Contains test answers
 * for the whole plan; BandsWithoutLO instead tests band by band to tell which ones fail.
 */
#include "scan/PlanFeasibility.h"

#include <algorithm>

namespace tarnwick {

bool PlanWorksAt(const TBands& bands, std::int32_t ifKHz) {
    return WorkingIFs(bands).Contains(ifKHz);
}

std::vector<std::int32_t> BandsWithoutLO(const TBands& bands, std::int32_t ifKHz) {
    std::vector<std::int32_t> indices;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (bands[i].Selected && !HasPositiveLO(bands[i], ifKHz))
            indices.push_back(static_cast<std::int32_t>(i));
    }
    return indices;
}

TIFStretch WorkingIFs(const TBands& bands) {
    TIFStretch working;
    for (const TBand& band : bands) {
        if (!band.Selected)
            continue;
        const TIFStretch own = PositiveLOIFs(band.Transform, band.FMin, band.FMax);
        // Above can only rise and Below only fall, so a further band never widens the stretch.
        working.Above = std::max(working.Above, own.Above);
        working.Below = std::min(working.Below, own.Below);
    }
    return working;
}

} // namespace tarnwick
