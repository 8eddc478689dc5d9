#include "engine/PositiveLO.h"

namespace tarnwick {

TIFStretch PositiveLOIFs(std::int32_t transform, std::int32_t fMinKHz, std::int32_t fMaxKHz) {
    TIFStretch ifs;
    if (transform == trRFminusLO)
        ifs.Below = fMinKHz; // LO = RF - IF, smallest at FMin
    else if (transform == trRFplusLO)
        ifs.Above = fMaxKHz; // LO = IF - RF, smallest at FMax
    return ifs;
}

TIFStretch TakingPartIFs(const TBand& band) {
    if (!band.Selected || !IsKnownScheme(band.Transform))
        return {0, 0}; // no IF is both above 0 and below 0
    return PositiveLOIFs(band.Transform, band.FMin, band.FMax);
}

void LimitAtIF(TBands& bands, std::int32_t ifKHz) {
    for (TBand& band : bands)
        band.Feasible = TakesPartAt(band, ifKHz);
}

} // namespace tarnwick
