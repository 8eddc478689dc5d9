#include "JsonOutput.h"

#include <string>

namespace tarnwick {

void WriteJson(std::ostream& out, const nlohmann::ordered_json& value) {
    out << value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

void WriteJsonArray(std::ostream& out, std::int64_t count,
                    const std::function<nlohmann::ordered_json(std::int64_t index)>& element) {
    if (count <= 0) {
        WriteJson(out, nlohmann::ordered_json::array());
        return;
    }
    out << "[\n";
    for (std::int64_t i = 0; i < count; ++i) {
        // Each element one level in, as inside the whole array's dump.
        const std::string text =
            element(i).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        std::string indented = "  ";
        for (const char c : text) {
            indented += c;
            if (c == '\n')
                indented += "  ";
        }
        indented += i + 1 < count ? ",\n" : "\n";
        out << indented;
    }
    out << "]\n";
}

} // namespace tarnwick
