#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <ostream>

namespace tarnwick {

// Writes the value as indented JSON followed by a line feed. Doubles are written so that they
// read back as the same double. Text that is not UTF-8 (a band name from a map written in
// another encoding) gets U+FFFD for its bad bytes instead of failing the command.
void WriteJson(std::ostream& out, const nlohmann::ordered_json& value);

// Writes a JSON array of count elements exactly as WriteJson writes it, one element at a time,
// so that a long array is never held whole.
void WriteJsonArray(std::ostream& out, std::int64_t count,
                    const std::function<nlohmann::ordered_json(std::int64_t index)>& element);

} // namespace tarnwick
