#pragma once

namespace tarnwick {

// The user's decimal separator for numbers the windows show and read: the locale's, or a
// point where the locale's is not a single ASCII character.
char DecimalSeparator();

} // namespace tarnwick
