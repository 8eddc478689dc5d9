#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarnwick {

// Decimal 32-bit integer with optional sign; blanks around it are allowed.
// Fails with "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

// Decimal number with the given decimal separator and optional exponent; blanks around it are
// allowed, infinities and NaN are not. Fails with "'<text>' is not a valid floating point value".
double StrToFloat(std::string_view text, char separator = '.');

// A number (true when not zero) or "True"/"False" in any letter case.
// Fails with "'<text>' is not a valid boolean value".
bool StrToBool(std::string_view text);

// Leading and trailing blanks and control characters removed.
std::string Trim(std::string_view text);

// The text with A..Z made a..z and every other byte as it was, whatever the locale: for names and
// keywords of files, which match without regard to letter case.
std::string AsciiLower(std::string_view text);

// Text a user typed or a file held, as a message shows it: in single quotes, each byte that is
// no printable UTF-8 written as an escape ("\t", "\n", "\r" or "\xHH"), so that a NUL or a
// stray byte cannot cut or garble the message, and cut to its first 60 characters followed by
// "..." so that a hostile file cannot make a message of its whole size. An empty text is "''",
// as the conversion messages have always shown it.
std::string QuotedText(std::string_view text);

// A count and its noun, e.g. "1 cell" or "4 cells" (the noun's plural taking an "s").
std::string CountText(std::int64_t count, std::string_view noun);

} // namespace tarnwick
