#include "PlanFeasibility.h"

#include <algorithm>

namespace tarnwick {

bool HasPositiveLO(const TBand& band, std::int32_t ifKHz) {
    switch (band.Transform) {
    case trRFminusLO:
        return band.FMin > ifKHz;
    case trRFplusLO:
        return band.FMax < ifKHz;
    default:
        return true;
    }
}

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

TWorkingIFs WorkingIFs(const TBands& bands) {
    TWorkingIFs working;
    for (const TBand& band : bands) {
        if (!band.Selected)
            continue;
        if (band.Transform == trRFminusLO)
            working.Below = std::min<std::int64_t>(working.Below, band.FMin);
        else if (band.Transform == trRFplusLO)
            working.Above = std::max<std::int64_t>(working.Above, band.FMax);
    }
    return working;
}

} // namespace tarnwick
