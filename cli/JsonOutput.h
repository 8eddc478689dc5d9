#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>

namespace tarnwick {

// Writes the value as indented JSON followed by a line feed. Doubles are written so that they
// read back as the same double. Text that is not UTF-8 (a band name from a map written in
// another encoding) gets U+FFFD for its bad bytes instead of failing the command.
void WriteJson(std::ostream& out, const nlohmann::ordered_json& value);

// The value, or null for none.
template <typename T> nlohmann::ordered_json OrNull(const std::optional<T>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

// Writes a JSON array exactly as WriteJson writes it, one element at a time as they come, so that
// a long array is never held whole. End writes the closing bracket.
class TJsonArrayWriter {
  public:
    explicit TJsonArrayWriter(std::ostream& out) : Out(out) {}
    void Add(const nlohmann::ordered_json& element);
    void End();

  private:
    std::ostream& Out;
    bool Empty = true;
};

// Writes a JSON array of count elements with TJsonArrayWriter.
void WriteJsonArray(std::ostream& out, std::int64_t count,
                    const std::function<nlohmann::ordered_json(std::int64_t index)>& element);

} // namespace tarnwick
