/*
 * Writes JSON either whole or element by element with the same layout, so a caller can stream a
 * long array.
 */
#include "JsonOutput.h"

#include <string>

namespace tarnwick {

void WriteJson(std::ostream& out, const nlohmann::ordered_json& value) {
    out << value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

void TJsonArrayWriter::Add(const nlohmann::ordered_json& element) {
    // Each element one level in, as inside the whole array's dump.
    const std::string text =
        element.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    // The first element opens the bracket, later ones close the previous line with a comma.
    std::string indented = Empty ? "[\n  " : ",\n  ";
    // Line feeds inside strings are escaped by dump, so a raw one here is layout and can be
    // indented.
    for (const char c : text) {
        indented += c;
        if (c == '\n')
            indented += "  ";
    }
    Out << indented;
    Empty = false;
}

void TJsonArrayWriter::End() {
    // An empty array is written as [], with no line breaks inside.
    if (Empty)
        WriteJson(Out, nlohmann::ordered_json::array());
    else
        Out << "\n]\n";
}

void WriteJsonArray(std::ostream& out, std::int64_t count,
                    const std::function<nlohmann::ordered_json(std::int64_t index)>& element) {
    TJsonArrayWriter writer(out);
    for (std::int64_t i = 0; i < count; ++i)
        writer.Add(element(i));
    writer.End();
}

} // namespace tarnwick
