#pragma once

#include <QString>

#include <optional>

#include "engine/Error.h"

namespace tarnwick {

// A decimal number as the user's locale writes it: its decimal separator, no thousands
// separators, blanks around it ignored. None for anything else, infinities and NaN included.
std::optional<double> ReadLocaleNumber(const QString& text);

// A level typed in a box (a drive level in dBm, a floor, limit or target in dBc): the number as
// ReadLocaleNumber reads it, none for anything else; TError "'<text>' is not in -300..300"
// (CheckedMixerLevel) for a number outside the levels' range.
std::optional<double> ReadLocaleLevel(const QString& text);

// The shortest text in the user's locale that reads back as the same number.
QString LocaleNumberText(double value);

} // namespace tarnwick
