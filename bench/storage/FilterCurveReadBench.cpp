// Reading filter files of the most points a curve may hold: a Touchstone version 1 file and a CSV
// file of 100,000 points each, and a map band's FilterCurve text of the same.
#include "storage/BandFilterKeys.h"
#include "storage/FilterCurveFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace tarnwick {
namespace {

constexpr int Points = 100000;

// Each line holds the frequency and four dB and angle pairs. The second pair, S21, carries the
// curve: it falls from -1 to -70.9 dB and starts again every 700 points, over 1 to 50.9995 MHz.
std::string TouchstoneText() {
    std::string text = "! 100000 points\n# MHz S DB R 50\n";
    for (int i = 0; i < Points; ++i)
        text += std::to_string(1 + i * 0.0005) + " -0.1 0 " +
                std::to_string(-1 - (i % 700) / 10.0) + " 0 -60 0 -0.1 0\n";
    return text;
}

// The same curve as in TouchstoneText, in kHz and as positive loss: point 699 is 1349.5 kHz with 1
// + 69.9 = 70.9 dB.
std::string CsvText() {
    std::string text = "kHz,dB\n";
    for (int i = 0; i < Points; ++i)
        text += std::to_string(1000 + i * 0.5) + "," + std::to_string(1 + (i % 700) / 10.0) + "\n";
    return text;
}

void ReadFile(benchmark::State& state, const std::string& text, const char* name) {
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the first read.
    std::ofstream(path, std::ios::binary) << text;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadFilterCurve(path));
    std::remove(path.c_str());
}

void BM_ReadFilterCurve_Touchstone100k(benchmark::State& state) {
    ReadFile(state, TouchstoneText(), "tarnwick-bench-100k.s2p");
}
BENCHMARK(BM_ReadFilterCurve_Touchstone100k)->Unit(benchmark::kMillisecond);

void BM_ReadFilterCurve_Csv100k(benchmark::State& state) {
    ReadFile(state, CsvText(), "tarnwick-bench-100k.csv");
}
BENCHMARK(BM_ReadFilterCurve_Csv100k)->Unit(benchmark::kMillisecond);

void BM_FilterCurveText_100k(benchmark::State& state) {
    // Parsing the CSV and writing the curve as text happen once, untimed; the loop measures only
    // the way back from text to curve.
    const std::string text = CurveText(ParseFilterCurve(CsvText(), "bench.csv"));
    for (auto _ : state)
        benchmark::DoNotOptimize(CurveOfText(text));
}
BENCHMARK(BM_FilterCurveText_100k)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarnwick
