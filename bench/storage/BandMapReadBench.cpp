// Reading band map files: the 100,000-band map, and a map whose one band name is 10 MB long.
#include "BenchPlans.h"
#include "engine/Error.h"
#include "storage/BandMapFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace tarnwick {
namespace {

// A map file in the system's temporary folder, removed at the end of the run.
class TMapFile {
  public:
    explicit TMapFile(const char* name)
        : Path((std::filesystem::temp_directory_path() / name).string()) {}
    ~TMapFile() { std::remove(Path.c_str()); }
    TMapFile(const TMapFile&) = delete;
    TMapFile& operator=(const TMapFile&) = delete;

    std::string Path;
};

void BM_ReadBandsMap_HundredThousandBands(benchmark::State& state) {
    const TMapFile file("tarnwick-bench-huge.ifm");
    WriteBandsMap(file.Path, {{}, HundredThousandBands()});
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadBandsMap(file.Path));
}
BENCHMARK(BM_ReadBandsMap_HundredThousandBands)->Unit(benchmark::kMillisecond);

// The read fails at the long name; how soon, and without holding copies of it, is the point.
void BM_ReadBandsMap_TenMegabyteName(benchmark::State& state) {
    const TMapFile file("tarnwick-bench-long-name.ifm");
    {
        std::ofstream out(file.Path, std::ios::binary);
        out << "[Main]\r\nCount=1\r\n[Band_1]\r\nName=" << std::string(10 << 20, 'x')
            << "\r\nFMin=1800\r\nFMax=2000\r\n";
    }
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(ReadBandsMap(file.Path));
        } catch (const TError&) {
        }
    }
}
BENCHMARK(BM_ReadBandsMap_TenMegabyteName)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarnwick
