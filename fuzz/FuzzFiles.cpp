// Writes arbitrary bytes through the atomic writer, then opens the file with the readers the
// program opens map and table files with. The file must hold exactly the bytes with nothing left
// beside it, and each reader must give what it gives for the same text in memory: the same
// result or the same message. The folder holds the file alone for each input.
#include "FuzzFolder.h"
#include "engine/Error.h"
#include "storage/AtomicFile.h"
#include "storage/BandMapFile.h"
#include "storage/MixerTableFile.h"
#include "storage/TextFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

using namespace tarnwick;

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// The reader's result as text to compare: what it read, or its message.
template <typename Read, typename Show> std::string Outcome(Read read, Show show) {
    try {
        return "read " + show(read());
    } catch (const TError& e) {
        return std::string("failed ") + e.what();
    }
}

std::string TableText(const TMixerTable& table) {
    return MixerTableText(table, ',');
}

std::string MapText(const TBandMap& map) {
    TIniFile ini("map.ifm", "");
    WriteBandsMap(ini, map);
    return ini.Text();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = (FuzzFolder() / "file.ifm").string();
    Check(!WriteFileAtomically(path, bytes));
    Check(std::distance(std::filesystem::directory_iterator(FuzzFolder()),
                        std::filesystem::directory_iterator()) == 1);

    const std::optional<std::string> text = ReadFileText(path);
    Check(text.has_value());
    const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    Check(utf16 || *text == bytes);

    Check(Outcome([&] { return ReadMixerTable(path); }, TableText) ==
          Outcome([&] { return ParseMixerTable(*text); }, TableText));
    // A map with tens of thousands of bands proves nothing new and would slow the search.
    const TIniFile inMemory(path, *text);
    if (inMemory.ReadString("Main", "Count", "0").size() > 4)
        return 0;
    Check(Outcome([&] { return ReadBandsMap(path); }, MapText) ==
          Outcome([&] { return ReadBandsMap(inMemory); }, MapText));
    return 0;
}
