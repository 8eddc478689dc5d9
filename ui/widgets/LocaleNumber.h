#pragma once

#include <QString>

#include <optional>

namespace tarnwick {

// A decimal number as the user's locale writes it: its decimal separator, no thousands
// separators, blanks around it ignored. None for anything else, infinities and NaN included.
std::optional<double> ReadLocaleNumber(const QString& text);

// The shortest text in the user's locale that reads back as the same number.
QString LocaleNumberText(double value);

} // namespace tarnwick
