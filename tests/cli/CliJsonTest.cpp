/*
 * Checks that spurs and report rows survive the trip through the command's output, as
 * tab-separated text and as JSON. SettingsCase feeds both sides of a comparison: Args phrases the
 * settings as options, and EngineSpurs hands the same numbers straight to the engine. The spur
 * tests compare the printed list with the engine's, entry by entry and in order, while the report
 * test compares the command's JSON with its own text. The last two tests cover an empty result and
 * a band name that is not UTF-8.
 */
#include "CliRunner.h"

#include "engine/SpurSearch.h"
#include "storage/BuiltInPlan.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <cstdlib>

namespace tarnwick {
namespace {

using testing::RunCliWith;
using testing::TTempMap;

// Settings given as options, and the spur list the engine finds for them on the built-in plan.
struct SettingsCase {
    const char* name;
    std::int32_t ifKHz;
    std::int32_t rx, tx;
    std::int32_t gap;
    const char* gapUnit;
    const char* view;

    // Values follow their options as separate arguments, so a gap of -2 also tests that a leading
    // minus is read as a number and not as an option.
    std::vector<std::string> Args(const std::string& command) const {
        return {command,
                "--if",
                std::to_string(ifKHz),
                "--rx-order",
                std::to_string(rx),
                "--tx-order",
                std::to_string(tx),
                "--gap",
                std::to_string(gap),
                "--gap-unit",
                gapUnit,
                "--view",
                view};
    }

    // The band limits depend on the IF and the gap and must be updated before the search. They
    // take the IF in kHz and the search takes it in MHz: 8867 goes in as 8.867. A unit other than
    // "khz" counts as percent, and a view other than "rx" or "tx" as both.
    TSpurs EngineSpurs() const {
        TBands bands = BuiltInPlan();
        UpdateBandLimits(bands, ifKHz, gap, std::string(gapUnit) == "khz" ? gmKHz : gmPercent);
        const std::string v = view;
        const TSpurView spurView = v == "rx"   ? TSpurView::svRX
                                   : v == "tx" ? TSpurView::svTX
                                               : TSpurView::svBoth;
        TSpurs spurs;
        SearchSpurs(bands, spurs, ifKHz / 1000.0, rx, tx, spurView);
        return spurs;
    }
};

// Keeps empty parts: "a\n" split at "\n" gives "a" and "", and an empty text gives one empty part.
// The separator must not be empty, or the loop would never move on.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos;
         start = end + separator.size())
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Compares bits, so the printed digits must restore the very same double; a tolerance would let a
// shortened number through. It also tells -0.0 from 0.0.
void ExpectSameDouble(double actual, double expected) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
        << actual << " vs " << expected;
}

class Output : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(Output, SpurLinesReadBackAsTheEnginesSpurs) {
    const TSpurs expected = GetParam().EngineSpurs();
    const auto result = RunCliWith(GetParam().Args("spurs"));
    ASSERT_EQ(result.Status, 0) << result.Err;
    std::vector<std::string> lines = Split(result.Out, "\n");
    ASSERT_EQ(lines.back(), ""); // the last line ends with LF too
    lines.pop_back();
    // Stops here on a different count, because the loop indexes both lists with i. With no spurs
    // the output is empty, Split gives one empty part, and none is left after the pop.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto f = Split(lines[i], "\t");
        ASSERT_EQ(f.size(), 9u) << lines[i];
        const TSpur& s = expected[i];
        EXPECT_EQ(std::stoi(f[0]), s.Band);
        ExpectSameDouble(std::strtod(f[1].c_str(), nullptr), s.FreqLo);
        ExpectSameDouble(std::strtod(f[2].c_str(), nullptr), s.FreqHi);
        EXPECT_EQ(std::stoi(f[3]), s.HarmSig);
        EXPECT_EQ(std::stoi(f[4]), s.HarmLO);
        EXPECT_EQ(std::stoi(f[5]), s.Order);
        EXPECT_EQ(std::stoi(f[6]), s.Transform);
        EXPECT_EQ(f[7], s.IsRX ? "1" : "0");
        EXPECT_EQ(f[8], s.IsTX ? "1" : "0");
    }
}

TEST_P(Output, SpurJsonReadsBackAsTheEnginesSpurs) {
    const TSpurs expected = GetParam().EngineSpurs();
    auto args = GetParam().Args("spurs");
    args.push_back("--json");
    const auto result = RunCliWith(args);
    ASSERT_EQ(result.Status, 0) << result.Err;
    const auto list = nlohmann::json::parse(result.Out);
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& o = list[i];
        const TSpur& s = expected[i];
        // With exactly nine members, and at() throwing on a name that is missing, the object can
        // hold nothing beyond the names read below.
        ASSERT_EQ(o.size(), 9u);
        EXPECT_EQ(o.at("Band").get<std::int32_t>(), s.Band);
        ExpectSameDouble(o.at("FreqLo").get<double>(), s.FreqLo);
        ExpectSameDouble(o.at("FreqHi").get<double>(), s.FreqHi);
        EXPECT_EQ(o.at("HarmSig").get<std::int32_t>(), s.HarmSig);
        EXPECT_EQ(o.at("HarmLO").get<std::int32_t>(), s.HarmLO);
        EXPECT_EQ(o.at("Order").get<std::int32_t>(), s.Order);
        EXPECT_EQ(o.at("Transform").get<std::int32_t>(), s.Transform);
        EXPECT_EQ(o.at("IsRX").get<bool>(), s.IsRX);
        EXPECT_EQ(o.at("IsTX").get<bool>(), s.IsTX);
    }
}

TEST_P(Output, ReportJsonHoldsTheCellsOfTheTextReport) {
    for (const char* extra : {"--show-all", "--sort=order"}) {
        auto args = GetParam().Args("report");
        args.push_back(extra);
        const auto text = RunCliWith(args);
        // Added only after the text run, so both runs share all the other arguments.
        args.push_back("--json");
        const auto json = RunCliWith(args);
        ASSERT_EQ(json.Status, 0) << json.Err;
        std::vector<std::string> lines = Split(text.Out, "\r\n");
        // Report lines end with CR LF, unlike the spur lines, and the last one leaves an empty
        // part to drop.
        lines.pop_back();
        const auto list = nlohmann::json::parse(json.Out);
        ASSERT_EQ(list.size(), lines.size());
        // In the order of the text report's columns, since cell c is compared with the member
        // called names[c].
        const char* names[] = {"BandName",  "Mode",    "SpurFreq", "LOFreq",
                               "OrderText", "Product", "Details"};
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto cells = Split(lines[i], "\t");
            ASSERT_EQ(list[i].size(), 7u);
            for (std::size_t c = 0; c < 7; ++c)
                EXPECT_EQ(list[i].at(names[c]).get<std::string>(), cells[c]);
        }
    }
}

// Six settings for three tests, 18 in all.
INSTANTIATE_TEST_SUITE_P(
    Cli, Output,
    ::testing::Values(SettingsCase{"WorkedExample", 8867, 15, 7, 3, "percent", "both"},
                      SettingsCase{"ReceiveView", 8867, 15, 7, 3, "percent", "rx"},
                      SettingsCase{"TransmitView", 8867, 15, 7, 3, "percent", "tx"},
                      SettingsCase{"HighestOrders", 4321, 50, 50, 3, "percent", "both"},
                      SettingsCase{"GapInKHz", 10700, 21, 13, 150, "khz", "both"},
                      SettingsCase{"NegativeGap", 455, 30, 9, -2, "percent", "both"}),
    [](const auto& info) { return info.param.name; });

TEST(CliJson, EmptyResultIsAnEmptyArray) {
    const auto result =
        RunCliWith({"report", "--json", "--view", "tx", "--tx-order", "2", "--if", "1000000"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    // A JSON value that nothing was ever added to prints as null, so an empty list has to be made
    // an array on purpose.
    EXPECT_EQ(result.Out, "[]\n");
}

// Band names are bytes as the map holds them: the text report passes them on unchanged, the
// JSON (which must be UTF-8) replaces what is not UTF-8 instead of failing.
TEST(CliJson, BandNameThatIsNotUTF8) {
    std::ifstream in(testing::MapPath("builtin.ifm"), std::ios::binary);
    std::string map{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Swaps one byte and keeps the length. 0xE9 opens a three-byte UTF-8 sequence, but the bytes
    // that should continue it do not follow, so the name is not valid UTF-8.
    map.replace(map.find("Name=160"), 8, "Name=16\xE9");
    const TTempMap file(map);

    const auto text = RunCliWith({"report", file.Path()});
    ASSERT_EQ(text.Status, 0) << text.Err;
    EXPECT_EQ(text.Out.substr(0, 4), "16\xE9\t");

    const auto json = RunCliWith({"report", file.Path(), "--json"});
    ASSERT_EQ(json.Status, 0) << json.Err;
    // EF BF BD is U+FFFD, the replacement character, standing in for the single bad byte; the "16"
    // before it is kept.
    EXPECT_EQ(nlohmann::json::parse(json.Out)[0].at("BandName"), "16\xEF\xBF\xBD");
}

} // namespace
} // namespace tarnwick
