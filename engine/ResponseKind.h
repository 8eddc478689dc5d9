#pragma once

#include "engine/FilterRequirements.h"

#include <cstdint>

namespace tarnwick {

// The kind of the receive response m*f + n*LO = k*IF under the band's scheme.
TResponseKind ReceiveKind(std::int32_t transform, std::int32_t m, std::int32_t n, std::int32_t k);

// The kind of the transmit product m*IF + n*LO under the band's scheme.
TResponseKind EmissionKind(std::int32_t transform, std::int32_t m, std::int32_t n);

} // namespace tarnwick
