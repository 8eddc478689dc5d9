#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// The fields the CSV tables (responses, chain) write the same way.

// A field as CSV writes it: quoted, its quotes doubled, when it holds a comma, quote or line break.
std::string CsvField(std::string_view text);

// A number that reads back as the same double, or an empty field for none.
std::string OptionalNumberField(const std::optional<double>& value);

// The poles a filter needs: "in band" where no filter can reject it, else the count, or an empty
// field where none is needed.
std::string PolesField(const std::optional<std::int64_t>& poles, bool polesInBand);

} // namespace tarnwick
