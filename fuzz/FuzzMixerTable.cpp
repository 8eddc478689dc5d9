// Reads arbitrary bytes as a mixer table file, with signal harmonics and with LO harmonics down the
// rows. The text is a table in both readings or in neither, the second reading is the first one
// transposed, and a table that loads must survive being written in both separators and read back
// unchanged.
#include "engine/Error.h"
#include "storage/MixerTableFile.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

using namespace tarnwick;

std::optional<TMixerTable> Parsed(std::string_view text, TTableRows rows) {
    try {
        return ParseMixerTable(text, rows);
    } catch (const TError&) {
        return std::nullopt;
    }
}

bool Transposes(const TMixerTable& table, const TMixerTable& other) {
    if (table.Rows() != other.Cols() || table.Cols() != other.Rows())
        return false;
    for (std::int32_t m = 0; m < table.Rows(); ++m)
        for (std::int32_t n = 0; n < table.Cols(); ++n)
            if (table.Rejection(m, n) != other.Rejection(n, m))
                return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<TMixerTable> table = Parsed(text, TTableRows::trSignal);
    const std::optional<TMixerTable> transposed = Parsed(text, TTableRows::trLO);
    if (table.has_value() != transposed.has_value())
        std::abort();
    if (!table)
        return 0;
    if (!Transposes(*table, *transposed))
        std::abort();
    for (const TMixerTable& read : {*table, *transposed})
        for (const char separator : {',', '\t'})
            if (!(ParseMixerTable(MixerTableText(read, separator)) == read))
                std::abort();
    return 0;
}
