/*
 * Converts user and file text to numbers and flags, and prepares text for messages. The StrTo
 * functions trim their input, parse it with std::from_chars whatever the locale, and accept it
 * only when the whole text was consumed. On failure they throw a TError that quotes the original,
 * untrimmed text through QuotedText. Nothing is shared between calls.
 */
#include "engine/TextConvert.h"
#include "engine/Error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace tarnwick {

namespace {

// The most characters of a text a message quotes.
constexpr std::size_t MostQuotedCharacters = 60;

bool IsBlank(char c) {
    // Where char is signed, bytes from 0x80 up are negative; without the cast they would count as
    // blanks and Trim would eat the ends of UTF-8 text.
    return static_cast<unsigned char>(c) <= ' ';
}

// The length of the well-formed UTF-8 sequence at the start of the text, or 0.
std::size_t Utf8Length(std::string_view text) {
    // The text must not be empty, as the lead byte is read before any length test.
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Leads that match no branch, 0x80 to 0xC1 and above 0xF4, leave the length at 0. They are
    // continuation bytes, overlong two-byte forms or values no sequence starts with.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would
        // pass U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    // The size is tested before byte(1) is read, so a sequence cut off at the end of the text is
    // refused without reading past it.
    if (length == 0 || text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

void AppendEscaped(std::string& shown, unsigned char byte) {
    switch (byte) {
    case '\t':
        shown += "\\t";
        return;
    case '\n':
        shown += "\\n";
        return;
    case '\r':
        shown += "\\r";
        return;
    default:
        constexpr char Digits[] = "0123456789ABCDEF";
        shown += "\\x";
        // High half first, always two digits: byte 7 becomes "\x07".
        shown += Digits[byte >> 4];
        shown += Digits[byte & 0xF];
    }
}

bool ParseInt(std::string_view text, std::int32_t& value) {
    // The view below points into this string, so it needs a name that outlives the parsing.
    const std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    // std::from_chars takes a minus sign but no plus, so the plus is removed here. Without the
    // second test "+-5" would then read as -5.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-')
            return false;
    }
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
    // "12a" stops before the end, and an empty text or a value beyond 32 bits sets an error code;
    // all of these are refused.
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
    // std::from_chars would itself accept "inf", "nan" and a second minus sign, so the first
    // character must be a digit or a point. A lone "." passes here but fails to parse below.
    if (number.empty() ||
        !(std::isdigit(static_cast<unsigned char>(number.front())) != 0 || number.front() == '.'))
        return std::nullopt;
    double value = 0;
    const char* end = number.data() + number.size();
    const auto result = std::from_chars(number.data(), end, value);
    if (result.ptr != end)
        return std::nullopt;
    // Out of range, value is not set, so the digits before the exponent decide: "1e999" and
    // "1e-999" both count as not zero.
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
    // base() turns the reverse position into one past the last character kept. In an all-blank
    // text first is then the end and last the beginning, which the comparison below turns into an
    // empty result.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

// At most MostQuotedCharacters characters (an escape counting as one), then "...", so that a
// huge token cannot swell a message.
std::string QuotedText(std::string_view text) {
    std::string shown = "'";
    for (std::size_t characters = 0; !text.empty(); ++characters) {
        // Tested only while text remains, so a text of exactly 60 characters is shown whole,
        // without the dots.
        if (characters == MostQuotedCharacters)
            return shown + "...'";
        const auto byte = static_cast<unsigned char>(text.front());
        // A malformed sequence gives 0 and costs one byte, escaped by itself; the scan resumes at
        // the next byte, so valid text after a stray one is still shown.
        std::size_t length = byte >= 0x80 ? Utf8Length(text) : 1;
        if (byte < 0x20 || byte == 0x7F || length == 0) {
            AppendEscaped(shown, byte);
            length = 1;
        } else {
            shown.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return shown + "'";
}

std::string CountText(std::int64_t count, std::string_view noun) {
    // Only a count of 1 takes the singular, so 0 gives "0 cells".
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

std::int32_t StrToInt(std::string_view text) {
    std::int32_t value = 0;
    if (!ParseInt(text, value))
        throw TError(QuotedText(text) + " is not a valid integer value");
    return value;
}

double StrToFloat(std::string_view text, char separator) {
    std::string normal = Trim(text);
    // Must be looked up before the replacement, after which a point and a separator look alike.
    // With ',' as separator "1,5" is 1.5 but "1.5" is refused.
    const bool foreignPoint = separator != '.' && normal.find('.') != std::string::npos;
    std::replace(normal.begin(), normal.end(), separator, '.');
    std::size_t start = 0;
    const bool negative = !normal.empty() && normal.front() == '-';
    // The sign is skipped because std::from_chars takes no plus; it is applied again on return. A
    // second sign then fails the startsWell test.
    if (!normal.empty() && (normal.front() == '-' || normal.front() == '+'))
        start = 1;
    const bool startsWell =
        start < normal.size() &&
        (std::isdigit(static_cast<unsigned char>(normal[start])) != 0 || normal[start] == '.');
    double value = 0;
    const char* end = normal.data() + normal.size();
    const auto result = std::from_chars(normal.data() + start, end, value);
    // A number outside the range of a double is refused here, whereas StrToBool still accepts it.
    if (foreignPoint || !startsWell || result.ec != std::errc() || result.ptr != end ||
        !std::isfinite(value))
        throw TError(QuotedText(text) + " is not a valid floating point value");
    return negative ? -value : value;
}

bool StrToBool(std::string_view text) {
    // Numbers are tried first: "0.0" is false and "2" is true. The two words start with a letter,
    // so they cannot be taken for numbers.
    if (const std::optional<bool> nonZero = NumberIsNonZero(text))
        return *nonZero;
    const std::string lower = AsciiLower(Trim(text));
    if (lower == "true")
        return true;
    if (lower == "false")
        return false;
    throw TError(QuotedText(text) + " is not a valid boolean value");
}

} // namespace tarnwick
