// Reads arbitrary bytes as a mixer table file. A table that loads must survive being written in
// both layouts and read back unchanged.
#include "MixerTableFile.h"
#include "TextConvert.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick;
    TMixerTable table;
    try {
        table = ParseMixerTable(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const TError&) {
        return 0;
    }
    for (const char separator : {',', '\t'})
        if (!(ParseMixerTable(MixerTableText(table, separator)) == table))
            std::abort();
    return 0;
}
