#include "ScanSettings.h"

#include "TextConvert.h"

namespace tarnwick {

double ScoreIF(const TBands& bands, const TScanSettings& settings, double ifMHz) {
    if (!settings.Mixer && !settings.WeightByLevel)
        return EvaluateIF(bands, settings.MaxOrderRX, ifMHz, settings.MaxOrderTX, settings.CheckRX,
                          settings.CheckTX, settings.WeightByOrder);
    return EvaluateIFWith(bands, settings.MaxOrderRX, ifMHz, settings.MaxOrderTX, settings.CheckRX,
                          settings.CheckTX, settings.Weighting(),
                          settings.Mixer ? &*settings.Mixer : nullptr);
}

void CheckIFRange(const TScanSettings& settings) {
    if (settings.StartIF == 0 || settings.StopIF == 0 || settings.StopIF < settings.StartIF)
        throw TError("Invalid IF range");
}

} // namespace tarnwick
