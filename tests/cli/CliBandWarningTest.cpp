// Bands whose FMin is above FMax are kept and scored as they are; every command that scores or
// ranks the plan names them in one warning line and exits as it would without them.
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwick {
namespace {

using testing::RunCliWith;
using testing::TTempMap;

// 40 m the right way round between two bands whose edges are swapped, one of them not ticked.
constexpr const char* SwappedEdgesMap = "[Main]\n"
                                        "IF_Freq=9000\n"
                                        "MaxOrderRX=5\n"
                                        "MaxOrderTX=3\n"
                                        "GapMode=0\n"
                                        "Gap=3\n"
                                        "Count=3\n"
                                        "[Band_1]\nName=80 m\nFMin=3800\nFMax=3500\n"
                                        "Selected=-1\nTransform=1\n"
                                        "[Band_2]\nName=40 m\nFMin=7000\nFMax=7200\n"
                                        "Selected=-1\nTransform=1\n"
                                        "[Band_3]\nName=30 m\nFMin=10150\nFMax=10100\n"
                                        "Selected=0\nTransform=1\n";

constexpr const char* SwappedEdgesWarning = "tarnwick-cli: warning: FMin is above FMax in bands "
                                            "\"80 m\", \"30 m\": no receive spur is found inside "
                                            "them\n";

struct TWarningCase {
    const char* Name;
    std::vector<std::string> Args; // after the command, before the map
    bool Warns;
};

class BandWarning : public ::testing::TestWithParam<TWarningCase> {};

TEST_P(BandWarning, NamesTheBandsWhoseFMinIsAboveFMaxOnce) {
    const TTempMap map(SwappedEdgesMap);
    std::vector<std::string> args = GetParam().Args;
    args.push_back(map.Path());
    const testing::TCliResult result = RunCliWith(args);
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_FALSE(result.Out.empty());
    EXPECT_EQ(result.Err, GetParam().Warns ? SwappedEdgesWarning : "");
}

INSTANTIATE_TEST_SUITE_P(
    Commands, BandWarning,
    ::testing::Values(
        TWarningCase{"Score", {"score"}, true},
        TWarningCase{"ScoreWeighted", {"score", "--weight", "count"}, true},
        TWarningCase{"Scan", {"scan", "--from", "8990", "--to", "9010"}, true},
        TWarningCase{"Landscape", {"landscape", "--from", "8990", "--to", "9010"}, true},
        TWarningCase{"Zones",
                     {"zones", "--from", "8990", "--to", "9010", "--any", "--max-quality", "100"},
                     true},
        TWarningCase{"SpursScoreNothing", {"spurs", "--rx-order", "15"}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(BandWarning, NamesOneBandAsIt) {
    const TTempMap map("[Main]\nIF_Freq=9000\nCount=1\n"
                       "[Band_1]\nName=80 m\nFMin=3800\nFMax=3500\nSelected=-1\nTransform=1\n");
    EXPECT_EQ(RunCliWith({"score", map.Path()}).Err,
              "tarnwick-cli: warning: FMin is above FMax in band \"80 m\": no receive spur is "
              "found inside it\n");
}

TEST(BandWarning, IsNotGivenForAPlanWithoutSuchBands) {
    EXPECT_EQ(RunCliWith({"scan"}).Err, "");
}

} // namespace
} // namespace tarnwick
