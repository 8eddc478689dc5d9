/*
 * Checks how mixer tables, drive levels, floors and limits act on the program's results. The tests
 * join argument lists with With, run commands through RunCliWith and compare one output with
 * another, such as a score with the power sum of the listed spurs. Levels outside -300..300 must
 * be refused both as options and as map keys, and the ends of that range must still give finite
 * numbers. Maps with a changed key are made by editing the text from FileText and saving it as a
 * temporary map.
 */
#include "CliRunner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

using testing::MapPath;
using testing::RunCliWith;

// The first list is taken by value, so the caller's stays as it was. Its items come first in the
// result, which keeps the command at the front.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// A plan and its settings as arguments after the command.
struct TLevelCase {
    const char* Name;
    std::vector<std::string> Args;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name in its
// messages instead of raw bytes.
void PrintTo(const TLevelCase& c, std::ostream* out) {
    *out << c.Name;
}

class LevelWeighting : public ::testing::TestWithParam<TLevelCase> {};

// The level-weighted score is the total power of the spur list the same command line lists.
TEST_P(LevelWeighting, ScoreIsThePowerSumOfTheSpurList) {
    for (const char* view : {"both", "rx", "tx"}) {
        SCOPED_TRACE(view);
        // One list serves both commands, so the score and the spur list rest on the same plan,
        // view and levels.
        const std::vector<std::string> args = With(GetParam().Args, {"--view", view});
        const testing::TCliResult spurs = RunCliWith(With({"spurs", "--json"}, args));
        ASSERT_EQ(spurs.Status, 0) << spurs.Err;
        double sum = 0;
        // Levels are in dB and have to become powers before they can be added: -60 dB is 10^-6,
        // and two such spurs make 2 * 10^-6.
        for (const auto& entry : nlohmann::json::parse(spurs.Out))
            sum += std::pow(10.0, entry.at("Level").get<double>() / 10);

        const testing::TCliResult score = RunCliWith(With({"score", "--weight", "level"}, args));
        ASSERT_EQ(score.Status, 0) << score.Err;
        // Allows a difference of a few units in the last place, as adding in another order can
        // round differently.
        EXPECT_DOUBLE_EQ(std::stod(score.Out), sum);
        // An empty spur list would give 0 on both sides and pass without testing anything.
        EXPECT_GT(sum, 0);
    }
}

// Tables come from a file or from the map itself. The limited case needs the score to leave out
// the same spurs as the list does.
INSTANTIATE_TEST_SUITE_P(
    Plans, LevelWeighting,
    ::testing::Values(TLevelCase{"BuiltInWithTable", {"--mixer", MapPath("published.csv")}},
                      TLevelCase{"MapWithTableAndDrive",
                                 {MapPath("mixer.ifm"), "--rx-level", "10", "--tx-level", "-3",
                                  "--floor", "-90"}},
                      TLevelCase{"OtherSettingsLimited",
                                 {MapPath("other-settings.ifm"), "--mixer",
                                  MapPath("published.csv"), "--limit", "-95"}},
                      TLevelCase{"WideOrders",
                                 {"--mixer", MapPath("published.csv"), "--if", "10700",
                                  "--rx-order", "30", "--tx-order", "20"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(LevelOptions, TableFromFileReplacesTheMapsTableKeepingItsDrive) {
    const testing::TCliResult fromMap =
        RunCliWith({"spurs", MapPath("mixer.ifm"), "--tx-level", "5"});
    const testing::TCliResult fromFile = RunCliWith(
        {"spurs", MapPath("mixer.ifm"), "--tx-level", "5", "--mixer", MapPath("published.csv")});
    ASSERT_EQ(fromMap.Status, 0) << fromMap.Err;
    // Equal output needs the map's own table to match the file's, and its other levels to stay in
    // force when --mixer is given. With a table, each line has a tenth column, the level: for the
    // line sought below, -60 + 5 = -55.
    EXPECT_EQ(fromMap.Out, fromFile.Out);
    // 2*IF: R(2, 0) = 60 dB, lifted by the transmit drive 5 dB above the reference.
    EXPECT_NE(fromMap.Out.find("\t2\t0\t2\t2\t0\t1\t-55\n"), std::string::npos) << fromMap.Out;
}

// A file that cannot be opened gives an empty text. The searches in it then find nothing, and the
// replace that follows throws.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LevelOptions, LimitOffUndoesTheMapsLimit) {
    std::string text = FileText(MapPath("mixer.ifm"));
    // Replaces just the key and its "=", so -70 lands in front of whatever follows; this relies on
    // the key having no value in the map.
    text.replace(text.find("Limit="), 6, "Limit=-70");
    const testing::TTempMap map(text);
    const testing::TCliResult limited = RunCliWith({"report", map.Path()});
    const testing::TCliResult unlimited = RunCliWith({"report", map.Path(), "--limit", "off"});
    ASSERT_EQ(limited.Status, 0) << limited.Err;
    // Counts line ends: the limit leaves two lines of the nine. If "off" were ignored, both counts
    // would be 2.
    EXPECT_EQ(std::count(limited.Out.begin(), limited.Out.end(), '\n'), 2);
    EXPECT_EQ(std::count(unlimited.Out.begin(), unlimited.Out.end(), '\n'), 9);
}

struct TLevelRangeCase {
    const char* Name;
    std::vector<std::string> Args; // after "spurs --mixer <table>"
    int Status;
    // A part of the error text to look for, not the whole of it.
    const char* Message;
};

void PrintTo(const TLevelRangeCase& c, std::ostream* out) {
    *out << c.Name;
}

class LevelRange : public ::testing::TestWithParam<TLevelRangeCase> {};

// Extreme drives made "-nan" levels and scores; a level outside the range is refused by whatever
// gave it, a level at its ends still gives finite numbers.
TEST_P(LevelRange, IsRefusedWhereverItComesFrom) {
    const TLevelRangeCase& c = GetParam();
    const testing::TCliResult result =
        RunCliWith(With({"spurs", "--mixer", MapPath("published.csv")}, c.Args));
    EXPECT_EQ(result.Status, c.Status);
    // A refused level must stop the command before it prints any spur.
    EXPECT_EQ(result.Out, "");
    EXPECT_NE(result.Err.find(c.Message), std::string::npos) << result.Err;
}

// Replaces the first "key=" in the text and its value up to the line end, which is kept. On a last
// line without a line end the replacement runs to the end of the text; a key that is not there
// makes replace throw.
std::string MapWithMixerKey(const std::string& key, const std::string& value) {
    std::string text = FileText(MapPath("mixer.ifm"));
    const std::size_t at = text.find(key + "=");
    text.replace(at, text.find_first_of("\r\n", at) - at, key + "=" + value);
    return text;
}

// All of these come from the command line and so expect ExitBadUsage. Where two levels are out of
// range, the message looked for names --ref-level; 300.5 lies just outside the upper end.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelRange,
    ::testing::Values(
        TLevelRangeCase{"HugeDrives",
                        {"--ref-level", "-1e308", "--rx-level", "1e308"},
                        ExitBadUsage,
                        "--ref-level: '-1e308' is not in -300..300"},
        TLevelRangeCase{"RxLevel",
                        {"--rx-level", "300.5"},
                        ExitBadUsage,
                        "--rx-level: '300.5' is not in -300..300"},
        TLevelRangeCase{"TxLevel",
                        {"--tx-level", "-1000"},
                        ExitBadUsage,
                        "--tx-level: '-1000' is not in -300..300"},
        TLevelRangeCase{
            "Floor", {"--floor", "-301"}, ExitBadUsage, "--floor: '-301' is not in -300..300"},
        TLevelRangeCase{"Limit", {"--limit", "1e5"}, ExitBadUsage, "'1e5' is not in -300..300"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The same bound applies to values read from a map, but the status is ExitBadData and the message
// names the section and key. Here the whole error text is compared.
TEST(LevelRange, MapsSectionIsRefusedNamingTheKey) {
    for (const char* key : {"RefLevel", "RxLevel", "TxLevel", "Floor", "Limit"}) {
        const testing::TTempMap map(MapWithMixerKey(key, "1e308"));
        const testing::TCliResult result = RunCliWith({"spurs", map.Path()});
        EXPECT_EQ(result.Status, ExitBadData) << key;
        EXPECT_EQ(result.Err,
                  "tarnwick-cli: [Mixer] " + std::string(key) + ": '1e308' is not in -300..300\n");
    }
}

// The strongest drive the range allows, at the highest orders: every level and score finite.
TEST(LevelRange, EndsOfTheRangeGiveFiniteNumbers) {
    // With the reference at -300 and both drives at 300, each drive lies 600 dB above it.
    const std::vector<std::string> extreme = {"--mixer",     MapPath("published.csv"),
                                              "--ref-level", "-300",
                                              "--rx-level",  "300",
                                              "--tx-level",  "300",
                                              "--floor",     "300",
                                              "--rx-order",  "50",
                                              "--tx-order",  "50"};
    for (const char* weight : {"order", "count", "level"}) {
        const testing::TCliResult score = RunCliWith(With({"score", "--weight", weight}, extreme));
        ASSERT_EQ(score.Status, 0) << score.Err;
        EXPECT_TRUE(std::isfinite(std::stod(score.Out))) << weight << ": " << score.Out;
        // Despite the variable's name this runs landscape, for the eleven IFs from 8860 to 8870.
        const testing::TCliResult scan = RunCliWith(
            With({"landscape", "--weight", weight, "--from", "8860", "--to", "8870"}, extreme));
        ASSERT_EQ(scan.Status, 0) << scan.Err;
        // Searching the text checks every printed number at once, and "nan" also matches "-nan".
        EXPECT_EQ(scan.Out.find("nan"), std::string::npos) << scan.Out;
        EXPECT_EQ(scan.Out.find("inf"), std::string::npos) << scan.Out;
    }
    const testing::TCliResult spurs = RunCliWith(With({"spurs"}, extreme));
    ASSERT_EQ(spurs.Status, 0) << spurs.Err;
    EXPECT_EQ(spurs.Out.find("nan"), std::string::npos);
    EXPECT_EQ(spurs.Out.find("inf"), std::string::npos);
}

} // namespace
} // namespace tarnwick
