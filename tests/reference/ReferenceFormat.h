#pragma once

#include <string>

namespace tarnwick::reference {

// "#0.000" written from the double's exact decimal expansion, a half rounded away from zero.
// A value that rounds to zero carries no minus sign.
std::string FormatThreeDecimals(double value);

} // namespace tarnwick::reference
