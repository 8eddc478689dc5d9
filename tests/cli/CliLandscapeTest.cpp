/*
 * Checks the landscape command's numbers by running the command line in-process and reading its
 * printed lines back into structs. Those values are compared with the engine's own score, with the
 * ranking that scan prints, and with the CSV and JSON forms of the same range. The parameterised
 * tests repeat the first two comparisons for several view and weighting options. The rest cover
 * default ranges, which must keep off 0, and the JSON array writer by itself.
 */
#include "CliRunner.h"

#include "JsonOutput.h"
#include "WorkedExample.h"
#include "engine/QualityScore.h"
#include "scan/Ranking.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

using testing::RunCliWith;
using testing::TTempMap;

// Feasible stays the printed 0 or 1, so a test can compare it with the text as well as with a JSON
// boolean.
struct TLandscapeLine {
    std::int32_t IF = 0;
    double Quality = 0;
    int Feasible = 0;
};

// The lines of the landscape's text, each checked to read back as written.
std::vector<TLandscapeLine> ParseLines(const std::string& text, char separator = '\t') {
    std::vector<TLandscapeLine> lines;
    std::istringstream in(text);
    // A line without a number in one of its three cells makes std::stoi or std::stod throw, which
    // fails the test. A CSV header must therefore be taken off before the text comes here.
    for (std::string line; std::getline(in, line);) {
        std::istringstream cells(line);
        std::string ifCell, qualityCell, feasibleCell;
        std::getline(cells, ifCell, separator);
        std::getline(cells, qualityCell, separator);
        std::getline(cells, feasibleCell, separator);
        lines.push_back({std::stoi(ifCell), std::stod(qualityCell), std::stoi(feasibleCell)});
    }
    return lines;
}

// Options go to the command line; the three flags are the EvaluateIF arguments those options must
// amount to. For example, "--count" pairs with WeightByOrder false, and "--view rx" with CheckTX
// false.
struct TViewCase {
    std::string Name;
    std::vector<std::string> Options;
    bool CheckRX;
    bool CheckTX;
    bool WeightByOrder;
};

class LandscapeCommand : public ::testing::TestWithParam<TViewCase> {};

// Each line's quality is the very double that IF scores alone on the built-in plan, with the bands
// limited at it (guard ranges kept).
TEST_P(LandscapeCommand, ValuesAreTheSweepsScores) {
    const TViewCase& c = GetParam();
    // Both ends are printed, so 14990..15990 gives 1001 lines. Line i must hold IF 14990 + i, so
    // the two jobs may not disturb the ascending order.
    std::vector<std::string> args{"landscape", "--from", "14990", "--to", "15990", "--jobs", "2"};
    args.insert(args.end(), c.Options.begin(), c.Options.end());
    const testing::TCliResult result = RunCliWith(args);
    ASSERT_EQ(result.Status, 0) << result.Err;
    const std::vector<TLandscapeLine> lines = ParseLines(result.Out);
    ASSERT_EQ(lines.size(), 1001u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::int32_t ifKHz = 14990 + static_cast<std::int32_t>(i);
        // Built anew for each IF, so that no limits set for the previous one carry over.
        TBands bands = testing::WorkedExamplePlan();
        UpdateBandLimits(bands, ifKHz, 0, -1);
        ASSERT_EQ(lines[i].IF, ifKHz);
        // Comparing the bits demands that the printed text carries enough digits to restore the
        // exact double. The engine takes MHz, so 14990 kHz goes in as 14.99. The orders 15 and 7
        // are not among the arguments above, so the command's defaults have to match them.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(lines[i].Quality),
                  std::bit_cast<std::uint64_t>(EvaluateIF(bands, 15, ifKHz / 1000.0, 7, c.CheckRX,
                                                          c.CheckTX, c.WeightByOrder)))
            << "IF " << ifKHz;
        // 20 m (14000..14350 kHz, RF - LO) has no positive LO anywhere in this range.
        ASSERT_EQ(lines[i].Feasible, 0);
    }
}

// The 32 best ranges made from the printed values are scan's output for the same range.
TEST_P(LandscapeCommand, RanksAsScan) {
    const TViewCase& c = GetParam();
    std::vector<std::string> range{"--from", "5000", "--to", "15000"};
    range.insert(range.end(), c.Options.begin(), c.Options.end());
    std::vector<std::string> landscape{"landscape"};
    landscape.insert(landscape.end(), range.begin(), range.end());
    std::vector<std::string> scan{"scan"};
    scan.insert(scan.end(), range.begin(), range.end());
    TRanking ranking;
    // The values are fed in the order printed. ParseLines returns its own vector, so the loop
    // doesn't depend on the temporary result of RunCliWith.
    for (const TLandscapeLine& line : ParseLines(RunCliWith(landscape).Out))
        ranking.RankIF(line.IF, line.Quality, line.Feasible != 0);
    std::vector<TRankEntry> scanned;
    std::istringstream in(RunCliWith(scan).Out);
    for (std::string first, last, quality; in >> first >> last >> quality;)
        scanned.push_back({std::stoi(first), std::stoi(last), std::stod(quality)});
    // Neither exit status is checked here, and without this line two failed runs would give two
    // empty lists that compare equal.
    ASSERT_FALSE(scanned.empty());
    EXPECT_TRUE(std::ranges::equal(ranking.Entries(), scanned));
}

// The last argument names each instance after its case, as in
// Cli/LandscapeCommand.RanksAsScan/BothCounted. gtest accepts only letters, digits and underscores
// in such names.
INSTANTIATE_TEST_SUITE_P(
    Cli, LandscapeCommand,
    ::testing::Values(TViewCase{"Both", {}, true, true, true},
                      TViewCase{"BothCounted", {"--count"}, true, true, false},
                      TViewCase{"ReceiveOnly", {"--view", "rx"}, true, false, true},
                      TViewCase{
                          "TransmitOnlyCounted", {"--view", "tx", "--count"}, false, true, false}),
    [](const auto& info) { return info.param.Name; });

// The parameterised suite is registered under the prefix "Cli/", so this plain test shares its
// name but runs once, not once per case.
TEST(LandscapeCommand, DefaultRangeIsTheIFPlusMinus500) {
    const testing::TCliResult result = RunCliWith({"landscape", "--if", "10700"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    const std::vector<TLandscapeLine> lines = ParseLines(result.Out);
    ASSERT_EQ(lines.size(), 1001u);
    EXPECT_EQ(lines.front().IF, 10200);
    EXPECT_EQ(lines.back().IF, 11200);
}

TEST(LandscapeCommand, WritesTheDataFileInsteadOfTheLines) {
    // Only the folder is wanted: the CSV is written beside the empty map file and is removed with
    // it.
    const TTempMap folder("");
    const std::string path =
        (std::filesystem::path(folder.Path()).parent_path() / "landscape.CSV").string();
    const testing::TCliResult lines = RunCliWith({"landscape", "--from", "13990", "--to", "14010"});
    const testing::TCliResult saved =
        RunCliWith({"landscape", "--from", "13990", "--to", "14010", "--output", path});
    ASSERT_EQ(saved.Status, 0) << saved.Err;
    EXPECT_EQ(saved.Out, "");
    // Binary mode keeps line endings as they are in the file, so the comparison below sees them
    // too.
    std::ifstream in(path, std::ios::binary);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, "IF_kHz,Quality,Feasible");
    const std::string rest{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string expected = lines.Out;
    std::ranges::replace(expected, '\t', ',');
    EXPECT_EQ(rest, expected);
    // 20 m (RF - LO) starts at 14000 kHz: the plan works up to IF 13999.
    EXPECT_EQ(ParseLines(rest, ',').at(9).Feasible, 1);
    // Index 9 is IF 13990 + 9 = 13999, where the lowest LO is 14000 - 13999 = 1 kHz. Index 10 is
    // IF 14000, where it falls to 0 and the band fails.
    EXPECT_EQ(ParseLines(rest, ',').at(10).Feasible, 0);
}

TEST(LandscapeCommand, JsonHoldsTheSameValues) {
    // Starting below 0 puts negative IFs through both forms.
    const testing::TCliResult lines = RunCliWith({"landscape", "--from", "-3", "--to", "3"});
    const testing::TCliResult json =
        RunCliWith({"landscape", "--from", "-3", "--to", "3", "--json"});
    ASSERT_EQ(json.Status, 0) << json.Err;
    const nlohmann::json list = nlohmann::json::parse(json.Out);
    const std::vector<TLandscapeLine> expected = ParseLines(lines.Out);
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(list[i]["IF"], expected[i].IF);
        // Compared exactly, with no tolerance, so the JSON must not round the quality more than
        // the text does.
        EXPECT_EQ(list[i]["Quality"].get<double>(), expected[i].Quality);
        EXPECT_EQ(list[i]["Feasible"], expected[i].Feasible == 1);
    }
}

// The element-by-element writer lays an array out exactly as the whole-value writer does.
TEST(WriteJsonArray, WritesWhatWriteJsonWrites) {
    // The elements cover what a writer could lay out differently: nested and empty containers, a
    // newline to escape, a byte that is not valid UTF-8, and a whole-number double.
    const nlohmann::ordered_json list = {
        {{"IF", -3}, {"Quality", 0.1}, {"Feasible", true}},
        {{"Name", "a\nb \xff"}, {"List", {1, 2}}, {"Empty", nlohmann::ordered_json::object()}},
        {{"Quality", 2.0}}};
    // No element, one without a separator, and several with separators between them.
    for (std::size_t count : {0u, 1u, 3u}) {
        nlohmann::ordered_json part = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < count; ++i)
            part.push_back(list[i]);
        std::ostringstream whole, byElement;
        WriteJson(whole, part);
        WriteJsonArray(byElement, static_cast<std::int64_t>(count),
                       [&](std::int64_t i) { return list[static_cast<std::size_t>(i)]; });
        EXPECT_EQ(byElement.str(), whole.str()) << count << " elements";
    }
}

// Without --from and --to the range is the window's IF Landscape page's: IF 500 starts at 1 kHz,
// not at 0, which no range may.
TEST(LandscapeDefaultRange, KeepsOffZeroAsTheWindowDoes) {
    const auto landscape = RunCliWith({"landscape", "--if", "500"});
    ASSERT_EQ(landscape.Status, 0) << landscape.Err;
    const std::vector<TLandscapeLine> lines = ParseLines(landscape.Out);
    // Only the lower end moves, from 500 - 500 = 0 to 1; the upper end stays at 1000, which leaves
    // 1000 lines instead of 1001.
    ASSERT_EQ(lines.size(), 1000u);
    EXPECT_EQ(lines.front().IF, 1);
    EXPECT_EQ(lines.back().IF, 1000);

    // Only acceptance of the default range is checked here, not the zones found.
    const auto zones = RunCliWith({"zones", "--if", "500", "--any"});
    EXPECT_EQ(zones.Status, 0) << zones.Err;
}

// The scan takes the same default range: at IF 500 it ranks 1..1000 instead of refusing 0..1000
// as an invalid range.
TEST(ScanDefaultRange, KeepsOffZeroAsTheLandscapeDoes) {
    const auto scan = RunCliWith({"scan", "--if", "500"});
    ASSERT_EQ(scan.Status, 0) << scan.Err;
    // The same range spelled out serves as the reference, and the two outputs must match to the
    // byte.
    const auto given = RunCliWith({"scan", "--if", "500", "--from", "1", "--to", "1000"});
    ASSERT_EQ(given.Status, 0) << given.Err;
    EXPECT_EQ(scan.Out, given.Out);
}

} // namespace
} // namespace tarnwick
