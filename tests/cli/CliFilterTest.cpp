#include "CliRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

using testing::MapPath;
using testing::RunCliWith;
using testing::TTempMap;

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::vector<std::vector<std::string>> Lines(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        lines.push_back(fields);
    }
    return lines;
}

const std::vector<std::string> Table = {"--mixer", MapPath("published.csv")};

TEST(CliResponses, EveryLineHasAllThirteenFieldsInTheListedOrder) {
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table ? "with a table" : "without a table");
        const testing::TCliResult result =
            RunCliWith(With({"responses"}, table ? Table : std::vector<std::string>{}));
        ASSERT_EQ(result.Status, 0) << result.Err;
        const auto lines = Lines(result.Out);
        ASSERT_GT(lines.size(), 100u);
        std::vector<std::string> previous;
        for (const auto& f : lines) {
            ASSERT_EQ(f.size(), 13u);
            EXPECT_TRUE(f[1] == "RX" || f[1] == "TX");
            EXPECT_EQ(f[1] == "TX", f[6] == "0") << "Sign is k for RX, 0 for TX";
            EXPECT_TRUE(f[9] == "0" || f[9] == "1");
            for (std::size_t i = 10; i < 13; ++i)
                EXPECT_EQ(f[i].empty(), !table) << "field " << i;
            if (!previous.empty() && previous[0] == f[0]) {
                EXPECT_FALSE(previous[1] == "TX" && f[1] == "RX") << "RX before TX in a band";
            }
            previous = f;
        }
    }
}

TEST(CliResponses, JsonHasTheSameNamesWithNullWhereEmpty) {
    const testing::TCliResult plain = RunCliWith({"responses"});
    const testing::TCliResult json = RunCliWith({"responses", "--json"});
    ASSERT_EQ(json.Status, 0) << json.Err;
    const nlohmann::json list = nlohmann::json::parse(json.Out);
    ASSERT_EQ(list.size(), Lines(plain.Out).size());
    const nlohmann::json& first = list.front();
    for (const char* key : {"Band", "Side", "FreqLo", "FreqHi", "HarmSig", "HarmLO", "Sign",
                            "Order", "Kind", "InBand", "Level", "Required", "Poles", "PolesInBand"})
        EXPECT_TRUE(first.contains(key)) << key;
    EXPECT_TRUE(first["Level"].is_null());
    EXPECT_TRUE(first["Poles"].is_null());
    EXPECT_EQ(first["PolesInBand"], false);
    EXPECT_TRUE(first["InBand"].is_boolean());

    const nlohmann::json levelled =
        nlohmann::json::parse(RunCliWith(With({"responses", "--json"}, Table)).Out);
    const auto inBand = std::find_if(levelled.begin(), levelled.end(),
                                     [](const auto& e) { return e["PolesInBand"] == true; });
    ASSERT_NE(inBand, levelled.end());
    EXPECT_TRUE((*inBand)["Poles"].is_null());
    EXPECT_GT((*inBand)["Required"].get<double>(), 0);
}

// The poles weighting counted from the filters command's own lines.
double CountedFromFilters(const std::string& out) {
    double sum = 0;
    for (const auto& f : Lines(out)) {
        for (std::size_t i = 1; i <= 2; ++i) {
            if (f[i] == "in band")
                sum += 100;
            else if (!f[i].empty())
                sum += std::min(100.0, std::stod(f[i]));
        }
    }
    return sum;
}

TEST(CliFilters, PolesScoreIsTheSumOfTheFiltersLines) {
    for (const char* ifKHz : {"455", "8867", "10700", "45000"}) {
        for (const char* view : {"both", "rx", "tx"}) {
            SCOPED_TRACE(std::string(ifKHz) + " kHz, view " + view);
            const std::vector<std::string> args = With(Table, {"--if", ifKHz, "--view", view});
            const testing::TCliResult filters = RunCliWith(With({"filters"}, args));
            const testing::TCliResult score =
                RunCliWith(With({"score", "--weight", "poles"}, args));
            ASSERT_EQ(filters.Status, 0) << filters.Err;
            ASSERT_EQ(score.Status, 0) << score.Err;
            EXPECT_EQ(std::stod(score.Out), CountedFromFilters(filters.Out));
        }
    }
}

TEST(CliFilters, WorstNamesTheProductThatSetsTheFigure) {
    const testing::TCliResult filters = RunCliWith(With({"filters"}, Table));
    ASSERT_EQ(filters.Status, 0) << filters.Err;
    const auto lines = Lines(filters.Out);
    ASSERT_EQ(lines.size(), 9u) << "the nine ticked bands of the built-in plan";
    for (const auto& f : lines) {
        ASSERT_EQ(f.size(), 5u);
        EXPECT_EQ(f[3].empty(), f[1] == "0") << f[0];
        EXPECT_TRUE(f[3].empty() || f[3].starts_with("RF")) << "a receive product: " << f[3];
    }
}

TEST(CliMask, IntervalsAscendAndAskForRejection) {
    const testing::TCliResult mask = RunCliWith(With({"mask", "--band", "2"}, Table));
    ASSERT_EQ(mask.Status, 0) << mask.Err;
    double lastHi = 0;
    for (const auto& f : Lines(mask.Out)) {
        ASSERT_EQ(f.size(), 3u);
        EXPECT_LE(lastHi, std::stod(f[0]));
        EXPECT_LE(std::stod(f[0]), std::stod(f[1]));
        EXPECT_GT(std::stod(f[2]), 0);
        lastHi = std::stod(f[1]);
    }
    EXPECT_EQ(RunCliWith(With({"mask", "--band", "2", "--side", "tx"}, Table)).Status, 0);
}

struct TRefusal {
    const char* Name;
    std::vector<std::string> Args;
    int Status;
    const char* Message;
};

void PrintTo(const TRefusal& c, std::ostream* out) {
    *out << c.Name;
}

class CliFilterRefusal : public ::testing::TestWithParam<TRefusal> {};

TEST_P(CliFilterRefusal, SaysWhy) {
    const testing::TCliResult result = RunCliWith(GetParam().Args);
    EXPECT_EQ(result.Status, GetParam().Status);
    EXPECT_THAT(result.Err, ::testing::HasSubstr(GetParam().Message));
    EXPECT_TRUE(result.Out.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliFilterRefusal,
    ::testing::Values(
        TRefusal{"poles without a table",
                 {"score", "--weight", "poles"},
                 2,
                 "--weight poles needs a mixer spur table"},
        TRefusal{"poles sweep without a table",
                 {"scan", "--weight", "poles"},
                 2,
                 "--weight poles needs a mixer spur table"},
        TRefusal{
            "mask without a table", {"mask", "--band", "2"}, 2, "mask needs a mixer spur table"},
        TRefusal{"mask of a band outside the plan", With({"mask", "--band", "10"}, Table), 1,
                 "Band 10 is not in the plan (bands 0..9)"},
        TRefusal{"mask of a band not ticked", With({"mask", "--band", "9"}, Table), 1,
                 "Band 9 is not selected"},
        TRefusal{"mask of a band without a positive LO",
                 With({"mask", "--band", "4", "--if", "20000"}, Table), 1,
                 "Band 4 is not feasible at this IF"},
        TRefusal{"mask without a band", With({"mask"}, Table), 2, "--band"},
        TRefusal{"mask of a side that is none",
                 With({"mask", "--band", "2", "--side", "both"}, Table), 2, "--side"},
        TRefusal{"target not a number", {"responses", "--target", "high"}, 2, "--target"},
        TRefusal{"emission limit out of range",
                 {"filters", "--emission-limit", "-1e308"},
                 2,
                 "--emission-limit"},
        TRefusal{
            "wanted level not finite", {"score", "--wanted-level", "nan"}, 2, "--wanted-level"},
        TRefusal{"IF of 0",
                 {"responses", "--if", "0"},
                 1,
                 "The filter requirements need an IF above 0 kHz"},
        TRefusal{"negative IF", With({"filters", "--if", "-455"}, Table), 1,
                 "The filter requirements need an IF above 0 kHz"}));

// A target changes what is required; the map's [Targets] section is read like the options.
TEST(CliTargets, OptionAndMapSectionAgree) {
    const testing::TCliResult fromOption =
        RunCliWith(With({"responses", "--target", "90", "--wanted-level", "-40"}, Table));
    ASSERT_EQ(fromOption.Status, 0) << fromOption.Err;
    EXPECT_NE(fromOption.Out, RunCliWith(With({"responses"}, Table)).Out);

    const TTempMap map("[Main]\nIF_Freq=8867\nCount=1\n[Band_1]\nName=40\nFMin=7000\nFMax=7200\n"
                       "Selected=-1\nTransform=1\n[Targets]\nRejection=90\nWantedLevel=-40\n");
    const TTempMap sameBand("[Main]\nIF_Freq=8867\nCount=1\n[Band_1]\nName=40\nFMin=7000\n"
                            "FMax=7200\nSelected=-1\nTransform=1\n");
    EXPECT_EQ(
        RunCliWith(With({"responses", map.Path()}, Table)).Out,
        RunCliWith(
            With({"responses", sameBand.Path(), "--target", "90", "--wanted-level", "-40"}, Table))
            .Out);
}

TEST(CliTargets, BadMapSectionFailsTheLoad) {
    const TTempMap map("[Main]\nCount=0\n[Targets]\nRejection=lots\n");
    const testing::TCliResult result = RunCliWith({"responses", map.Path()});
    EXPECT_EQ(result.Status, 1);
    EXPECT_THAT(result.Err, ::testing::HasSubstr("[Targets] Rejection: 'lots'"));
}

} // namespace
} // namespace tarnwick
