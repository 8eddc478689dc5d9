/*
 * Feeds IFs with their qualities into a ranking and compares the whole resulting table and the
 * answer to the last RankIF call. Lower quality ranks higher, and a new IF goes above entries of
 * equal score. It widens the entry at its insertion position instead when that entry ends at the
 * previous IF and scores less than 0.0001 above it; RankIF then returns false, as it does for an
 * IF dropped from a full table. The second group of tests adds the rule that IFs where the plan
 * works come before all others.
 */
#include "scan/Ranking.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tarnwick {
namespace {

using TScore = std::pair<std::int32_t, double>; // IF (kHz), quality

struct TRankCase {
    std::string Name;
    std::vector<TScore> Scores; // fed in this order
    bool LastReported;          // what the last RankIF returned
    std::vector<TRankEntry> Expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case type; otherwise a failure may show the parameter as raw bytes.
void PrintTo(const TRankCase& c, std::ostream* out) {
    *out << c.Name;
}

// 32 entries, IFs 1000, 1002, ..., 1062 (no two adjacent), qualities 1, 1.125, ... 4.75 and,
// last, 5.
std::vector<TScore> FullTable() {
    // Steps of two in IF and of at least 1/8 in quality keep these entries from joining one
    // another, so the table really fills up.
    std::vector<TScore> scores;
    for (std::int32_t i = 0; i < RankSize; ++i)
        scores.push_back({1000 + 2 * i, i + 1 < RankSize ? 1 + i / 8.0 : 5});
    return scores;
}

// No ranking is run here: the scores rise in feeding order, so each IF is appended and the table
// has the same order as the input.
std::vector<TRankEntry> FullTableEntries() {
    std::vector<TRankEntry> entries;
    for (const auto& [ifKHz, quality] : FullTable())
        entries.push_back({ifKHz, ifKHz, quality});
    return entries;
}

std::vector<TScore> FullTableThen(std::vector<TScore> more) {
    std::vector<TScore> scores = FullTable();
    scores.insert(scores.end(), more.begin(), more.end());
    return scores;
}

// The full table's first 31 entries with one more entry at position p (from 0).
std::vector<TRankEntry> FullTableWith(std::size_t p, TRankEntry entry) {
    std::vector<TRankEntry> entries = FullTableEntries();
    // The last entry goes first, so the table keeps its size and p = 31 is then the end of the
    // vector, still a valid place to insert.
    entries.pop_back();
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(p), entry);
    return entries;
}

class RankIF : public ::testing::TestWithParam<TRankCase> {};

TEST_P(RankIF, KeepsTheBestIFs) {
    const TRankCase& c = GetParam();
    TRanking ranking;
    // Overwritten at each step, so a case checks the answer for its last IF alone; earlier answers
    // show only through the table.
    bool reported = false;
    for (const auto& [ifKHz, quality] : c.Scores)
        reported = ranking.RankIF(ifKHz, quality);
    EXPECT_EQ(reported, c.LastReported);
    EXPECT_EQ(std::vector<TRankEntry>(ranking.Entries().begin(), ranking.Entries().end()),
              c.Expected);
    EXPECT_EQ(ranking.RankCount(), static_cast<std::int32_t>(c.Expected.size()));
}

// Where an IF lands decides what it may join. After 8000 at 2 and 8001 at 1 the table is 8001,
// 8000; 8002 at 1.99995 belongs at position 1, where 8000 is not its neighbour, so it gets its own
// entry. Joining keeps the first score: from 1, 0.99993 joins, but 0.99986 is 0.00014 away from
// that 1 and does not. In a full table 1063 at 5 still joins entry 1062, while 9000 at 5 pushes it
// out.
INSTANTIATE_TEST_SUITE_P(
    Ranking, RankIF,
    ::testing::Values(
        TRankCase{"FirstIFIsAppended", {{8000, 3}}, true, {{8000, 8000, 3}}},
        TRankCase{"EqualNeighboursShareAnEntry",
                  {{8000, 3}, {8001, 3}, {8002, 3}},
                  false,
                  {{8000, 8002, 3}}},
        TRankCase{"SlightlyLowerNeighbourJoinsAndKeepsTheFirstScore",
                  {{8000, 2.5}, {8001, 2.49995}},
                  false,
                  {{8000, 8001, 2.5}}},
        TRankCase{"SlightlyHigherNeighbourIsAppendedApart",
                  {{8000, 2.5}, {8001, 2.50005}},
                  true,
                  {{8000, 8000, 2.5}, {8001, 8001, 2.50005}}},
        TRankCase{"LaterIFGoesAboveEqualScores",
                  {{8000, 3}, {8001, 2}, {8002, 3}},
                  true,
                  {{8001, 8001, 2}, {8002, 8002, 3}, {8000, 8000, 3}}},
        TRankCase{"OnlyTheEntryAtTheInsertionPositionIsJoined",
                  {{8000, 2}, {8001, 1}, {8002, 1.99995}},
                  true,
                  {{8001, 8001, 1}, {8002, 8002, 1.99995}, {8000, 8000, 2}}},
        TRankCase{"JoinsThePreviousIFsEntryBelowTheTop",
                  {{8000, 1}, {8001, 1.00001}, {8002, 1.000005}},
                  false,
                  {{8000, 8000, 1}, {8001, 8002, 1.00001}}},
        TRankCase{"LaterIFsCompareWithTheFirstScoreOfTheEntry",
                  {{8000, 1}, {8001, 0.99993}, {8002, 0.99986}},
                  true,
                  {{8002, 8002, 0.99986}, {8000, 8001, 1}}},
        TRankCase{"DifferenceOfTheLimitDoesNotJoin",
                  {{8000, 2.5}, {8001, 2.4999}},
                  true,
                  {{8001, 8001, 2.4999}, {8000, 8000, 2.5}}},
        TRankCase{"FullTableDropsAWorseIF", FullTableThen({{9000, 6}}), false, FullTableEntries()},
        TRankCase{"FullTableTakesAnEqualIFAboveAndDropsTheLast", FullTableThen({{9000, 5}}), true,
                  FullTableWith(31, {9000, 9000, 5})},
        TRankCase{"FullTableLetsTheLastEntryJoin", FullTableThen({{1063, 5}}), false,
                  FullTableWith(31, {1062, 1063, 5})},
        TRankCase{"FullTableTakesABetterIFOnTop", FullTableThen({{9000, 0.5}}), true,
                  FullTableWith(0, {9000, 9000, 0.5})}),
    [](const auto& info) { return info.param.Name; });

struct TGroupedScore {
    std::int32_t IF; // kHz
    double Quality;
    bool PlanWorks;
};

// The answer checked is again that of the last score fed from the list, not of the full table
// before it.
struct TGroupCase {
    std::string Name;
    std::vector<TGroupedScore> Scores; // fed in this order, after the full table when asked
    bool AfterFullTable;
    bool LastReported;
    std::vector<TRankEntry> Expected;
};

void PrintTo(const TGroupCase& c, std::ostream* out) {
    *out << c.Name;
}

class RankIFByGroup : public ::testing::TestWithParam<TGroupCase> {};

TEST_P(RankIFByGroup, PutsTheIFsWhereThePlanWorksFirst) {
    const TGroupCase& c = GetParam();
    TRanking ranking;
    if (c.AfterFullTable) {
        // Fed without the third argument, these count as IFs where the plan works. The failing IF
        // at 0.5 would otherwise take the top, being better than all 32.
        for (const auto& [ifKHz, quality] : FullTable())
            ranking.RankIF(ifKHz, quality);
    }
    bool reported = false;
    for (const TGroupedScore& score : c.Scores)
        reported = ranking.RankIF(score.IF, score.Quality, score.PlanWorks);
    EXPECT_EQ(reported, c.LastReported);
    EXPECT_EQ(std::vector<TRankEntry>(ranking.Entries().begin(), ranking.Entries().end()),
              c.Expected);
}

// The group is compared before the quality, and joining stays within a group. In the third case
// 8001 has the same quality as 8000 but fails, so it starts an entry below; 8002 fails too and
// widens that entry to 8001..8002, hence the answer false.
INSTANTIATE_TEST_SUITE_P(
    Ranking, RankIFByGroup,
    ::testing::Values(TGroupCase{"WorkingIFGoesAboveABetterScoreWhereThePlanFails",
                                 {{8000, 1, false}, {8001, 3, true}},
                                 false,
                                 true,
                                 {{8001, 8001, 3, true}, {8000, 8000, 1, false}}},
                      TGroupCase{
                          "FailingIFsRankAmongThemselvesBelowTheWorkingOnes",
                          {{8000, 3, false}, {8002, 1, false}, {8004, 2, true}},
                          false,
                          true,
                          {{8004, 8004, 2, true}, {8002, 8002, 1, false}, {8000, 8000, 3, false}}},
                      TGroupCase{"EqualNeighboursOfTheOtherGroupDoNotJoin",
                                 {{8000, 2, true}, {8001, 2, false}, {8002, 2, false}},
                                 false,
                                 false,
                                 {{8000, 8000, 2, true}, {8001, 8002, 2, false}}},
                      TGroupCase{"FullTableOfWorkingIFsDropsAFailingOne",
                                 {{9000, 0.5, false}},
                                 true,
                                 false,
                                 FullTableEntries()}),
    [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace tarnwick
