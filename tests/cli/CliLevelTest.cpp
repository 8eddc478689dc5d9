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

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// A plan and its settings as arguments after the command.
struct TLevelCase {
    const char* Name;
    std::vector<std::string> Args;
};

void PrintTo(const TLevelCase& c, std::ostream* out) {
    *out << c.Name;
}

class LevelWeighting : public ::testing::TestWithParam<TLevelCase> {};

// The level-weighted score is the total power of the spur list the same command line lists.
TEST_P(LevelWeighting, ScoreIsThePowerSumOfTheSpurList) {
    for (const char* view : {"both", "rx", "tx"}) {
        SCOPED_TRACE(view);
        const std::vector<std::string> args = With(GetParam().Args, {"--view", view});
        const testing::TCliResult spurs = RunCliWith(With({"spurs", "--json"}, args));
        ASSERT_EQ(spurs.Status, 0) << spurs.Err;
        double sum = 0;
        for (const auto& entry : nlohmann::json::parse(spurs.Out))
            sum += std::pow(10.0, entry.at("Level").get<double>() / 10);

        const testing::TCliResult score = RunCliWith(With({"score", "--weight", "level"}, args));
        ASSERT_EQ(score.Status, 0) << score.Err;
        EXPECT_DOUBLE_EQ(std::stod(score.Out), sum);
        EXPECT_GT(sum, 0);
    }
}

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
    EXPECT_EQ(fromMap.Out, fromFile.Out);
    // 2*IF: R(2, 0) = 60 dB, lifted by the transmit drive 5 dB above the reference.
    EXPECT_NE(fromMap.Out.find("\t2\t0\t2\t2\t0\t1\t-55\n"), std::string::npos) << fromMap.Out;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LevelOptions, LimitOffUndoesTheMapsLimit) {
    std::string text = FileText(MapPath("mixer.ifm"));
    text.replace(text.find("Limit="), 6, "Limit=-70");
    const testing::TTempMap map(text);
    const testing::TCliResult limited = RunCliWith({"report", map.Path()});
    const testing::TCliResult unlimited = RunCliWith({"report", map.Path(), "--limit", "off"});
    ASSERT_EQ(limited.Status, 0) << limited.Err;
    EXPECT_EQ(std::count(limited.Out.begin(), limited.Out.end(), '\n'), 2);
    EXPECT_EQ(std::count(unlimited.Out.begin(), unlimited.Out.end(), '\n'), 9);
}

} // namespace
} // namespace tarnwick
