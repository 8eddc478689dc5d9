// Writes arbitrary landscape values as the landscape's CSV file through the atomic writer. The
// file must be the text, and every line must read back as its IF, the very same double (NaN as
// NaN) and its flag.
#include "FuzzFolder.h"
#include "storage/LandscapeDataFile.h"
#include "storage/TextFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace tarnwick;

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// Two NaNs match whatever their bits, as the text is held to give back NaN but not its payload.
// Other values are compared bit by bit, so 0.0 and -0.0 differ here although == calls them equal.
bool SameDouble(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

const std::string& FilePath() {
    static const std::string path = (FuzzFolder() / "landscape.csv").string();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto firstIF = input.ConsumeIntegral<std::int32_t>();
    std::vector<double> quality;
    std::vector<std::uint8_t> feasible;
    // A point takes one byte for its flag and eight for its value, so the loop needs nine bytes
    // left; with fewer, raw could come back short and memcpy would read past its end. 24 input
    // bytes give the IF from 4 and two points from 18, and 2 stay unused.
    while (input.remaining_bytes() > sizeof(double)) {
        feasible.push_back(input.ConsumeBool() ? 1 : 0);
        double value = 0;
        const std::vector<std::uint8_t> raw = input.ConsumeBytes<std::uint8_t>(sizeof value);
        std::memcpy(&value, raw.data(), sizeof value);
        quality.push_back(value);
    }

    const std::string text = LandscapeDataText(firstIF, quality, feasible);
    SaveLandscapeData(FilePath(), firstIF, quality, feasible);
    Check(ReadFileText(FilePath()) == text);

    const TTextLines lines = SplitLines(text);
    // One line more than the points, for the header; with no points the header stands alone.
    Check(lines.Lines.size() == quality.size() + 1);
    Check(lines.Lines.front() == "IF_kHz,Quality,Feasible");
    for (std::size_t i = 0; i < quality.size(); ++i) {
        const std::string_view line = lines.Lines[i + 1];
        const char* end = line.data() + line.size();
        std::int64_t ifKHz = 0;
        auto read = std::from_chars(line.data(), end, ifKHz);
        // The sum is made in 64 bits because firstIF can be any int32: from 2147483647 the next
        // line must hold 2147483648.
        Check(read.ec == std::errc() &&
              ifKHz == std::int64_t{firstIF} + static_cast<std::int64_t>(i));
        Check(*read.ptr == ',');
        double value = 0;
        read = std::from_chars(read.ptr + 1, end, value);
        Check(read.ec == std::errc() && SameDouble(value, quality[i]));
        // The rest of the line must be the flag alone, so trailing text fails too.
        Check(std::string_view(read.ptr, static_cast<std::size_t>(end - read.ptr)) ==
              (feasible[i] != 0 ? ",1" : ",0"));
    }
    return 0;
}
