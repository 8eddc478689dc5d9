#pragma once

#include <nlohmann/json.hpp>

#include <ostream>

namespace tarnwick {

// Writes the value as indented JSON followed by a line feed. Doubles are written so that they
// read back as the same double. Text that is not UTF-8 (a band name from a map written in
// another encoding) gets U+FFFD for its bad bytes instead of failing the command.
void WriteJson(std::ostream& out, const nlohmann::ordered_json& value);

} // namespace tarnwick
