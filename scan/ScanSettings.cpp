#include "ScanSettings.h"

#include "TextConvert.h"

namespace tarnwick {

void CheckIFRange(const TScanSettings& settings) {
    if (settings.StartIF == 0 || settings.StopIF == 0 || settings.StopIF < settings.StartIF)
        throw TError("Invalid IF range");
}

} // namespace tarnwick
