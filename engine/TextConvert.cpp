#include "TextConvert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace tarnwick {

namespace {

bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

bool ParseInt(std::string_view text, std::int32_t& value) {
    const std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-')
            return false;
    }
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// Whether text that reads as a decimal number (sign, digits with an optional point, optional
// exponent; no hex, no "inf" or "nan") is not zero; nothing when it is no number. A number too
// large or too small for a double still says whether it is zero.
std::optional<bool> NumberIsNonZero(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string_view number = trimmed;
    if (!number.empty() && (number.front() == '-' || number.front() == '+'))
        number.remove_prefix(1);
    if (number.empty() ||
        !(std::isdigit(static_cast<unsigned char>(number.front())) != 0 || number.front() == '.'))
        return std::nullopt;
    double value = 0;
    const char* end = number.data() + number.size();
    const auto result = std::from_chars(number.data(), end, value);
    if (result.ptr != end)
        return std::nullopt;
    if (result.ec == std::errc::result_out_of_range) {
        const std::string_view mantissa = number.substr(0, number.find_first_of("eE"));
        return mantissa.find_first_not_of("0.") != std::string_view::npos;
    }
    if (result.ec != std::errc())
        return std::nullopt;
    return value != 0;
}

} // namespace

std::string Trim(std::string_view text) {
    const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

std::int32_t StrToInt(std::string_view text) {
    std::int32_t value = 0;
    if (!ParseInt(text, value))
        throw TError(Quoted(text) + " is not a valid integer value");
    return value;
}

double StrToFloat(std::string_view text, char separator) {
    std::string normal = Trim(text);
    const bool foreignPoint = separator != '.' && normal.find('.') != std::string::npos;
    std::replace(normal.begin(), normal.end(), separator, '.');
    std::size_t start = 0;
    const bool negative = !normal.empty() && normal.front() == '-';
    if (!normal.empty() && (normal.front() == '-' || normal.front() == '+'))
        start = 1;
    const bool startsWell =
        start < normal.size() &&
        (std::isdigit(static_cast<unsigned char>(normal[start])) != 0 || normal[start] == '.');
    double value = 0;
    const char* end = normal.data() + normal.size();
    const auto result = std::from_chars(normal.data() + start, end, value);
    if (foreignPoint || !startsWell || result.ec != std::errc() || result.ptr != end ||
        !std::isfinite(value))
        throw TError(Quoted(text) + " is not a valid floating point value");
    return negative ? -value : value;
}

bool StrToBool(std::string_view text) {
    if (const std::optional<bool> nonZero = NumberIsNonZero(text))
        return *nonZero;
    std::string lower = Trim(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true")
        return true;
    if (lower == "false")
        return false;
    throw TError(Quoted(text) + " is not a valid boolean value");
}

} // namespace tarnwick
