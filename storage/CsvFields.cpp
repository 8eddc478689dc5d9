/*
 * Formats single CSV fields without their separators; a missing value gives an empty string, so
 * the caller's columns keep their places.
 */
#include "storage/CsvFields.h"

#include "engine/NumberFormat.h"

namespace tarnwick {

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        // A quote is doubled so that it does not end the field: a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string OptionalNumberField(const std::optional<double>& value) {
    return value ? RoundTrip(*value) : std::string();
}

std::string PolesField(const std::optional<std::int64_t>& poles, bool polesInBand) {
    // Tested first, so a count given along with the flag is ignored.
    if (polesInBand)
        return "in band";
    return poles ? std::to_string(*poles) : std::string();
}

} // namespace tarnwick
