#pragma once

#include "engine/BandPlan.h"

#include <cstdint>
#include <random>
#include <string>

namespace tarnwick::reference {

// One random band plan with the settings of a calculation, reproducible from its seed.
struct RandomCase {
    std::uint64_t Seed = 0;
    TBands Bands;           // stored fields set; derived fields hold stale values on purpose
    std::int32_t IFKHz = 0; // the integer IF the band limits are computed for
    double IFMHz = 0;       // the IF the search sees, possibly with a fraction of a kHz
    std::int32_t Gap = 0;
    std::int32_t GapMode = 0;
    std::int32_t MaxOrderRX = 2;
    std::int32_t MaxOrderTX = 2;

    std::string Describe() const;
};

RandomCase MakeRandomCase(std::uint64_t seed);

} // namespace tarnwick::reference
