#pragma once

#include "engine/FilterRequirements.h"

#include <string>

namespace tarnwick {

// The poles of an entry or a band side as the command line writes them: the count, "in band"
// where no filter can, empty without a figure.
std::string PolesText(const std::optional<std::int64_t>& poles, bool inBand);

// A number written as `spurs` writes it, or empty for none.
std::string OptionalNumberText(const std::optional<double>& value);

} // namespace tarnwick
