// Loads arbitrary bytes as a band map. A map that loads must survive being written back into
// the same text and loaded again unchanged.
#include "engine/Error.h"
#include "storage/BandMapFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick;
    TIniFile ini("fuzz.ifm", std::string_view(reinterpret_cast<const char*>(data), size));
    TBandMap map;
    try {
        map = ReadBandsMap(ini);
    } catch (const TError&) {
        return 0;
    }
    // Writing back a plan of tens of thousands of bands proves nothing new and would slow the
    // search down a hundredfold.
    if (map.Bands.size() > 1000)
        return 0;
    WriteBandsMap(ini, map);
    if (!(ReadBandsMap(TIniFile("fuzz.ifm", ini.Text())) == map))
        std::abort();
    return 0;
}
