#include "CliRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

using testing::RunCliWith;
using testing::TTempMap;

std::vector<std::vector<std::string>> Rows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        rows.push_back(std::move(fields));
    }
    return rows;
}

std::string Out(const std::vector<std::string>& args) {
    const testing::TCliResult result = RunCliWith(args);
    EXPECT_EQ(result.Status, 0) << result.Err;
    return result.Out;
}

// A plan no test has seen: two to four bands of random edges and schemes at a random IF1, with
// a random second stage given as options.
struct RandomPlan {
    std::string Map;
    std::int32_t IF1 = 0;
    std::int32_t IF2 = 0;
    std::int32_t Scheme2 = 1;
    std::int32_t Order2 = 5;
    bool EveryBandWorks = true; // each band's LO1 above 0 over its edges

    explicit RandomPlan(unsigned seed) {
        std::mt19937 random(seed);
        const auto pick = [&](std::int32_t lo, std::int32_t hi) {
            return std::uniform_int_distribution<std::int32_t>(lo, hi)(random);
        };
        const std::int32_t bands = pick(2, 4);
        IF1 = pick(20000, 90000);
        Scheme2 = pick(1, 3);
        // LO2 above 0 for every scheme: IF2 below IF1 for 2, above it for 3.
        IF2 = Scheme2 == 3 ? IF1 + pick(100, 20000) : pick(100, IF1 / 4);
        Order2 = pick(2, 7);
        std::ostringstream map;
        map << "[Main]\nIF_Freq=" << IF1 << "\nMaxOrderRX=" << pick(2, 9)
            << "\nMaxOrderTX=5\nGapMode=0\nGap=3\nCount=" << bands << '\n';
        for (std::int32_t b = 1; b <= bands; ++b) {
            const std::int32_t fMin = pick(1000, 30000);
            const std::int32_t fMax = fMin + pick(50, 2000);
            // Mostly "IF = LO - RF", which works at every IF1; "IF = RF - LO" above IF1 only.
            const std::int32_t scheme = pick(0, 3) == 0 ? 2 : 1;
            EveryBandWorks = EveryBandWorks && (scheme == 1 || fMin > IF1);
            map << "[Band_" << b << "]\nName=B" << b << "\nFMin=" << fMin << "\nFMax=" << fMax
                << "\nSelected=-1\nTransform=" << scheme << '\n';
        }
        Map = map.str();
    }

    std::vector<std::string> Stage(std::int32_t if2) const {
        return {"--if2",       std::to_string(if2),   "--scheme2", std::to_string(Scheme2),
                "--rx-order2", std::to_string(Order2)};
    }
};

class PairsOfRandomPlans : public ::testing::TestWithParam<unsigned> {};

// A pair's score is score --if IF1 plus 1/Order over the chain entries in band and the birdies
// the command line lists at that pair; Feasible 1 with LO2 above 0 and every band's LO1 too.
TEST_P(PairsOfRandomPlans, ScoreTheirIF1PlusTheChainInBandAndTheBirdies) {
    const RandomPlan plan(GetParam());
    const TTempMap map(plan.Map);
    for (const std::int32_t if2 : {plan.IF2, plan.IF2 + 7}) {
        std::vector<std::string> stage = plan.Stage(if2);
        std::vector<std::string> chain{"chain", map.Path()};
        chain.insert(chain.end(), stage.begin(), stage.end());
        std::vector<std::string> birdies{"birdies", map.Path()};
        birdies.insert(birdies.end(), stage.begin(), stage.end());
        double second = 0;
        for (const auto& row : Rows(Out(chain)))
            if (row.at(9) == "1")
                second += 1.0 / std::stoi(row.at(7));
        for (const auto& row : Rows(Out(birdies)))
            second += 1.0 / std::stoi(row.at(5));
        const double first = std::stod(Out({"score", map.Path()}));

        const std::string list = std::to_string(if2);
        std::vector<std::string> pairs{"pairs",       map.Path(),
                                       "--from",      std::to_string(plan.IF1),
                                       "--to",        std::to_string(plan.IF1),
                                       "--if2",       list,
                                       "--scheme2",   std::to_string(plan.Scheme2),
                                       "--rx-order2", std::to_string(plan.Order2)};
        const auto rows = Rows(Out(pairs));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].at(0), std::to_string(plan.IF1));
        EXPECT_EQ(rows[0].at(1), list);
        EXPECT_NEAR(std::stod(rows[0].at(2)), first + second, 1e-12 * (1 + first + second))
            << plan.Map << " IF2 " << if2 << " scheme " << plan.Scheme2;
        EXPECT_EQ(rows[0].at(3), plan.EveryBandWorks ? "1" : "0") << plan.Map;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PairsOfRandomPlans, ::testing::Range(1u, 13u));

class EntriesOfRandomPlans : public ::testing::TestWithParam<unsigned> {};

// The text and the JSON say the same, every number reading back as the same double, and the
// roofing entries come in ascending AtIF1.
TEST_P(EntriesOfRandomPlans, TextAndJsonAgree) {
    const RandomPlan plan(GetParam());
    const TTempMap map(plan.Map);
    for (const std::string command : {"roofing", "chain", "birdies"}) {
        std::vector<std::string> args{command, map.Path()};
        const std::vector<std::string> stage = plan.Stage(plan.IF2);
        args.insert(args.end(), stage.begin(), stage.end());
        const auto rows = Rows(Out(args));
        args.push_back("--json");
        const std::string json = Out(args);
        std::size_t objects = 0;
        for (std::size_t at = 0; (at = json.find('{', at)) != std::string::npos; ++at)
            ++objects;
        EXPECT_EQ(objects, rows.size()) << command;
        for (const auto& row : rows)
            EXPECT_NE(json.find(row.at(1)), std::string::npos) << command << ' ' << row.at(1);
        if (command != "roofing")
            continue;
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_LE(std::stod(rows[i - 1].at(0)), std::stod(rows[i].at(0)));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, EntriesOfRandomPlans, ::testing::Range(1u, 7u));

std::string Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A second stage changes none of the single-stage outputs: the up-converter map without its
// [Stage2] says the same.
TEST(SecondStage, LeavesTheSingleStageOutputsAsTheyWere) {
    const std::string map = Text(testing::MapPath("upconverter.ifm"));
    const std::size_t stage = map.find("[Stage2]");
    ASSERT_NE(stage, std::string::npos);
    const TTempMap once(map.substr(0, stage));
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"spurs"},
          {"report"},
          {"score"},
          {"scan", "--weight", "poles"},
          {"responses"},
          {"filters"},
          {"zones", "--from", "44000", "--to", "46000"}}) {
        std::vector<std::string> twice = command;
        twice.push_back(testing::MapPath("upconverter.ifm"));
        std::vector<std::string> single = command;
        single.push_back(once.Path());
        EXPECT_EQ(Out(twice), Out(single)) << command.front();
    }
}

} // namespace
} // namespace tarnwick
