#include "PositiveLO.h"

namespace tarnwick {

TIFStretch PositiveLOIFs(std::int32_t transform, std::int32_t fMinKHz, std::int32_t fMaxKHz) {
    TIFStretch ifs;
    if (transform == trRFminusLO)
        ifs.Below = fMinKHz; // LO = RF - IF, smallest at FMin
    else if (transform == trRFplusLO)
        ifs.Above = fMaxKHz; // LO = IF - RF, smallest at FMax
    return ifs;
}

} // namespace tarnwick
