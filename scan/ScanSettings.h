#pragma once

#include <cstdint>

namespace tarnwick {

// What one sweep scores, read once when it starts.
struct TScanSettings {
    std::int32_t StartIF = 0; // kHz, first IF scored
    std::int32_t StopIF = 0;  // kHz, last IF scored
    std::int32_t MaxOrderRX = 15;
    std::int32_t MaxOrderTX = 7;
    bool CheckRX = true;
    bool CheckTX = true;
    bool WeightByOrder = true;

    // IFs in the sweep, StopIF - StartIF + 1.
    std::int64_t IFCount() const { return std::int64_t{StopIF} - StartIF + 1; }
};

// Fails with TError "Invalid IF range" when StartIF or StopIF is 0 or StopIF is below StartIF.
// Negative IFs are accepted.
void CheckIFRange(const TScanSettings& settings);

} // namespace tarnwick
