/*
 * Runs the commands that deal with filter requirements and filters, and checks the text they
 * print. With puts argument lists together from the shared Table and Filters, RunCliWith runs
 * them, and Lines cuts the output into fields that the tests address by position, so a moved
 * column breaks many tests at once. Several tests compare two routes to one result: a score
 * against a sum over another command's lines, or options against a map section. The refusal tables
 * check the status and the wording of errors.
 */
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

// The first list is taken by value, so shared constants such as Table are copied and stay as they
// are. The order is kept: the command word has to be in the first list to come out in front of the
// options.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Empty fields are kept, since the tests count fields and check which are empty. A line "a", tab,
// tab, "b" gives three fields: "a", "" and "b".
std::vector<std::vector<std::string>> Lines(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        // The condition both finds the next tab and stores it, and the step moves start just past
        // it. Two tabs in a row give a substr of length 0, which is the empty field between them.
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        // What follows the last tab has no tab to end it and is added here. When the line ends in
        // a tab, start equals its length and substr gives an empty string rather than throwing, so
        // a trailing empty field still counts.
        fields.push_back(line.substr(start));
        lines.push_back(fields);
    }
    return lines;
}

const std::vector<std::string> Table = {"--mixer", MapPath("published.csv")};

TEST(CliResponses, EveryLineHasAllSixteenFieldsInTheListedOrder) {
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table ? "with a table" : "without a table");
        const testing::TCliResult result =
            RunCliWith(With({"responses"}, table ? Table : std::vector<std::string>{}));
        ASSERT_EQ(result.Status, 0) << result.Err;
        const auto lines = Lines(result.Out);
        // Guards the loop below, which would pass without checking anything if the output were
        // empty.
        ASSERT_GT(lines.size(), 100u);
        std::vector<std::string> previous;
        for (const auto& f : lines) {
            ASSERT_EQ(f.size(), 16u);
            EXPECT_TRUE(f[1] == "RX" || f[1] == "TX");
            // Both sides are bools, so this holds in both directions: a TX line must have the sign
            // 0, and an RX line must not.
            EXPECT_EQ(f[1] == "TX", f[6] == "0") << "Sign is k for RX, 0 for TX";
            EXPECT_TRUE(f[9] == "0" || f[9] == "1");
            // Fields 10 to 12 depend on the mixer table: filled in on each line with one, empty on
            // each line without.
            for (std::size_t i = 10; i < 13; ++i)
                EXPECT_EQ(f[i].empty(), !table) << "field " << i;
            for (std::size_t i = 13; i < 16; ++i)
                EXPECT_TRUE(f[i].empty()) << "no band has a filter: field " << i;
            // Only neighbouring lines of one band are compared, which is enough: an RX line
            // anywhere after a TX line of its band's run would need a step from TX to RX somewhere
            // between them.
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
    // The text output is the reference for the number of entries, so neither form may leave out
    // one that the other shows.
    ASSERT_EQ(list.size(), Lines(plain.Out).size());
    const nlohmann::json& first = list.front();
    for (const char* key : {"Band", "Side", "FreqLo", "FreqHi", "HarmSig", "HarmLO", "Sign",
                            "Order", "Kind", "InBand", "Level", "Required", "Poles", "PolesInBand"})
        EXPECT_TRUE(first.contains(key)) << key;
    EXPECT_TRUE(first["Level"].is_null());
    EXPECT_TRUE(first["Poles"].is_null());
    // Stays a plain false without a table, unlike Level and Poles, which turn to null. A reader of
    // the JSON can test it without looking for null first.
    EXPECT_EQ(first["PolesInBand"], false);
    EXPECT_TRUE(first["InBand"].is_boolean());

    const nlohmann::json levelled =
        nlohmann::json::parse(RunCliWith(With({"responses", "--json"}, Table)).Out);
    // Looks for an entry marked as in band. It has a positive requirement and still no pole count,
    // so a null in Poles does not by itself mean that nothing is required.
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
        // Fields 1 and 2 are the two pole figures of a band. "in band" counts as 100, a number as
        // itself but at most 100, and an empty field as nothing: "in band" with "3" gives 103,
        // "250" alone gives 100. The words must be tested before std::stod, which throws on text
        // that is not a number.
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
            // Both commands get the same list, so the IF, the view and the table cannot differ
            // between the score and the lines it is compared with.
            const std::vector<std::string> args = With(Table, {"--if", ifKHz, "--view", view});
            const testing::TCliResult filters = RunCliWith(With({"filters"}, args));
            const testing::TCliResult score =
                RunCliWith(With({"score", "--weight", "poles"}, args));
            ASSERT_EQ(filters.Status, 0) << filters.Err;
            ASSERT_EQ(score.Status, 0) << score.Err;
            // The comparison is exact, with no tolerance: figures printed by filters must add up
            // to the very number that score prints.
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
        ASSERT_EQ(f.size(), 9u);
        // Field 3 names the product behind the receive figure in field 1. The name is missing
        // exactly when that figure is "0", as then no product asks for any poles.
        EXPECT_EQ(f[3].empty(), f[1] == "0") << f[0];
        EXPECT_TRUE(f[5].empty() && f[6].empty()) << "no verdict without a filter";
        EXPECT_TRUE(f[7].empty() && f[8].empty()) << "no passband loss without a filter";
        EXPECT_TRUE(f[3].empty() || f[3].starts_with("RF")) << "a receive product: " << f[3];
    }
}

TEST(CliMask, IntervalsAscendAndAskForRejection) {
    const testing::TCliResult mask = RunCliWith(With({"mask", "--band", "2"}, Table));
    ASSERT_EQ(mask.Status, 0) << mask.Err;
    // Starting from 0 also checks that the first interval does not begin below zero. Later
    // intervals may touch the one before, but not overlap it.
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
    // The whole command line, command word included. Where the table is not what the case is
    // about, it is passed along, so that its absence cannot be the reason for the refusal.
    std::vector<std::string> Args;
    int Status;
    // Matched as a part of the error output, so a message that contains a file's path can be given
    // from the file name onwards.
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

// The names contain spaces, which gtest does not allow in test names, so no name function is
// given: the tests are numbered and PrintTo shows the name. Status 2 goes with words that are
// wrong whatever the plan holds, and 1 with good words that the plan or the IF rules out, such as
// band 9, which exists but is not selected.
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
    // Shows that the two options have an effect. Without this, the comparison below could also
    // hold if the options and the map section were both ignored.
    EXPECT_NE(fromOption.Out, RunCliWith(With({"responses"}, Table)).Out);

    const TTempMap map("[Main]\nIF_Freq=8867\nCount=1\n[Band_1]\nName=40\nFMin=7000\nFMax=7200\n"
                       "Selected=-1\nTransform=1\n[Targets]\nRejection=90\nWantedLevel=-40\n");
    // The same band and IF without [Targets], so the options are the only source of the targets in
    // the second run.
    const TTempMap sameBand("[Main]\nIF_Freq=8867\nCount=1\n[Band_1]\nName=40\nFMin=7000\n"
                            "FMax=7200\nSelected=-1\nTransform=1\n");
    EXPECT_EQ(
        RunCliWith(With({"responses", map.Path()}, Table)).Out,
        RunCliWith(
            With({"responses", sameBand.Path(), "--target", "90", "--wanted-level", "-40"}, Table))
            .Out);
}

TEST(CliTargets, BadMapSectionFailsTheLoad) {
    // With no bands in the map, the bad value is the one thing left to complain about. It ends in
    // status 1 because it comes from a file; the same kind of mistake in --target gives 2.
    const TTempMap map("[Main]\nCount=0\n[Targets]\nRejection=lots\n");
    const testing::TCliResult result = RunCliWith({"responses", map.Path()});
    EXPECT_EQ(result.Status, 1);
    EXPECT_THAT(result.Err, ::testing::HasSubstr("[Targets] Rejection: 'lots'"));
}

// Band 1 (80 m) with a measured file, band 2 (40 m) with a CSV curve, band 3 (30 m) with a model.
const std::vector<std::string> Filters = {"--filter", "1=" + MapPath("bandpass80.s2p"),
                                          "--filter", "2=" + MapPath("preselector40.csv"),
                                          "--filter", "3=butterworth:4"};

TEST(CliBandFilters, ResponsesGainRejectionMarginAndBeyondDataForFilteredBands) {
    const testing::TCliResult result = RunCliWith(With(With({"responses"}, Table), Filters));
    ASSERT_EQ(result.Status, 0) << result.Err;
    bool beyond = false;
    for (const auto& f : Lines(result.Out)) {
        ASSERT_EQ(f.size(), 16u);
        const bool filtered = f[0] == "1" || f[0] == "2" || f[0] == "3";
        EXPECT_EQ(f[13].empty(), !filtered) << f[0];
        EXPECT_EQ(f[14].empty(), !filtered) << f[0];
        if (filtered) {
            // Field 14 is the margin: the rejection in field 13 less the requirement in field 11.
            // The check allows only a few units in the last place, so the numbers must be printed
            // with enough digits to survive the way through text.
            EXPECT_DOUBLE_EQ(std::stod(f[14]), std::stod(f[13]) - std::stod(f[11]));
        }
        beyond = beyond || f[15] == "1";
    }
    EXPECT_TRUE(beyond) << "the 80 m file ends at 30 MHz";
    // Three tabs right before the line end are the separators in front of fields 13, 14 and 15,
    // with nothing in any of them.
    EXPECT_NE(RunCliWith(With({"responses"}, Table)).Out.find("\t\t\t\n"), std::string::npos)
        << "without filters the three new fields are there, empty";
}

// The shortfall weighting counted from the responses command's own lines.
double ShortfallFromResponses(const std::string& out) {
    double sum = 0;
    for (const auto& f : Lines(out)) {
        // An empty requirement or rejection counts as 0, so a band without a filter adds its whole
        // requirement. A requirement of 40 dB adds 15 with a rejection of 25, nothing with 55, and
        // 40 with no filter.
        const double required = f[11].empty() ? 0 : std::stod(f[11]);
        const double rejection = f[13].empty() ? 0 : std::stod(f[13]);
        // Needed because a rejection can be negative: a requirement of -5 with a rejection of -10
        // would otherwise add 5 for a product that asks for nothing.
        if (required > 0)
            sum += std::max(0.0, required - rejection);
    }
    return sum;
}

TEST(CliBandFilters, ShortfallScoreIsTheSumFromTheResponses) {
    for (const char* ifKHz : {"455", "8867", "45000"}) {
        for (const char* view : {"both", "rx", "tx"}) {
            SCOPED_TRACE(std::string(ifKHz) + " kHz, view " + view);
            const std::vector<std::string> args =
                With(With(Table, Filters), {"--if", ifKHz, "--view", view});
            const testing::TCliResult responses = RunCliWith(With({"responses"}, args));
            const testing::TCliResult score =
                RunCliWith(With({"score", "--weight", "shortfall"}, args));
            ASSERT_EQ(score.Status, 0) << score.Err;
            // The tolerance is relative for scores above 1 and 1e-9 below that, which leaves room
            // for the rounding of a long sum of printed numbers.
            EXPECT_NEAR(std::stod(score.Out), ShortfallFromResponses(responses.Out),
                        1e-9 * std::max(1.0, std::stod(score.Out)));
        }
    }
}

TEST(CliBandFilters, FiltersGiveTheVerdictOfFilteredBands) {
    const testing::TCliResult result = RunCliWith(With(With({"filters"}, Table), Filters));
    ASSERT_EQ(result.Status, 0) << result.Err;
    for (const auto& f : Lines(result.Out)) {
        ASSERT_EQ(f.size(), 9u);
        const bool filtered = f[0] == "1" || f[0] == "2" || f[0] == "3";
        EXPECT_EQ(!f[5].empty(), filtered) << f[0];
        EXPECT_EQ(!f[7].empty(), filtered) << f[0];
        EXPECT_EQ(!f[8].empty(), filtered) << f[0];
        if (filtered) {
            EXPECT_LE(std::stod(f[7]), std::stod(f[8])) << f[0];
            // Field 8 is the greatest loss in the band and field 7 the least. Above 20 dB the
            // verdict is "misses band" whatever the margin is; only at 20 dB or less does the
            // margin in field 6 decide, with 0 still counting as met.
            const bool misses = std::stod(f[8]) > 20;
            EXPECT_EQ(f[5] == "misses band", misses) << f[0];
            if (!misses) {
                EXPECT_EQ(f[5] == "met", std::stod(f[6]) >= 0) << f[0];
            }
        }
    }
}

// A 1700..2100 kHz model on the 80 m band loses 63.4..68.4 dB there: it misses the band, and its
// rejection, measured from the 68.4 dB, leaves a margin of -2.31 dB (2.65 dB from the 63.4 dB).
TEST(CliBandFilters, RejectionIsMeasuredFromTheBandsGreatestLoss) {
    const testing::TCliResult result =
        RunCliWith(With(With({"filters"}, Table), {"--filter", "1=butterworth:4:1700:2100"}));
    ASSERT_EQ(result.Status, 0) << result.Err;
    const auto lines = Lines(result.Out);
    const auto band =
        std::find_if(lines.begin(), lines.end(), [](const auto& f) { return f[0] == "1"; });
    ASSERT_NE(band, lines.end());
    EXPECT_EQ((*band)[5], "misses band");
    // The sign tells the two ways of measuring apart: taken from the least loss, the margin would
    // be positive. The tolerances are half a unit of the last digit given.
    EXPECT_NEAR(std::stod((*band)[6]), -2.31, 0.005);
    EXPECT_NEAR(std::stod((*band)[7]), 63.4, 0.05);
    EXPECT_NEAR(std::stod((*band)[8]), 68.4, 0.05);
}

// On 10 m (LO below, IF 9000 kHz) 2*LO-IF spans 29.0..32.4 MHz and needs 15 dB; it reaches into
// the guard range, which ends at 30.591 MHz, and the mask still asks its 15 dB above that.
TEST(CliMask, KeepsTheOutOfPassbandPartOfAStraddlingEntry) {
    const testing::TCliResult result =
        RunCliWith(With({"mask", "--band", "8", "--side", "rx", "--if", "9000"}, Table));
    ASSERT_EQ(result.Status, 0) << result.Err;
    // The upper end, in MHz, of the range shown to be covered so far. It starts where the guard
    // range ends and must reach 32.4, which is 2*20.7-9 for an LO of 20.7 MHz.
    double covered = 30.591;
    for (const auto& f : Lines(result.Out)) {
        const double lo = std::stod(f[0]);
        const double hi = std::stod(f[1]);
        // Intervals wholly below the covered part or wholly above the product do not matter here.
        if (hi < covered || lo > 32.4)
            continue;
        // Relies on ascending intervals. With 30.5..31.5 and then 31.5..33, covered goes to 31.5
        // and then to 33; a second interval starting at 31.8 would leave a gap and fail.
        EXPECT_LE(lo, covered) << "a gap below " << lo;
        EXPECT_GE(std::stod(f[2]), 15) << lo << ".." << hi;
        covered = std::max(covered, hi);
    }
    EXPECT_GE(covered, 32.4);
}

class CliExtremeFilter : public ::testing::TestWithParam<std::vector<std::string>> {};

// The most hostile curve the readers accept, losses at both bounds and frequencies from next to
// 0 to 1e300 kHz, gives no number that is not finite in any output.
TEST_P(CliExtremeFilter, WritesOnlyFiniteNumbers) {
    // The losses are the -1000 and 1000 dB that the readers still accept. The point at 3600 kHz
    // puts the extreme gain next to extreme losses on either side, so differences between them get
    // large as well.
    const TTempMap curve("kHz,S21dB\n1e-300,-1000\n3600,1000\n1e300,-1000\n");
    const testing::TCliResult result =
        RunCliWith(With(With(GetParam(), Table), {"--filter", "1=" + curve.Path()}));
    ASSERT_EQ(result.Status, 0) << result.Err;
    std::string out = result.Out;
    // Lower case lets one search find NaN, NAN and nan. The letters are looked for anywhere, so a
    // word such as "info" in an output would fail the test too.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    EXPECT_EQ(out.find("nan"), std::string::npos) << out.substr(0, 2000);
    EXPECT_EQ(out.find("inf"), std::string::npos) << out.substr(0, 2000);
}

// Each row is a command with its own options; the test adds the table and the curve. The curve
// belongs to band 1, so mask and filter-loss ask for that band.
INSTANTIATE_TEST_SUITE_P(
    Outputs, CliExtremeFilter,
    ::testing::Values(
        std::vector<std::string>{"responses"}, std::vector<std::string>{"responses", "--json"},
        std::vector<std::string>{"filters"}, std::vector<std::string>{"mask", "--band", "1"},
        std::vector<std::string>{"filter-loss", "--band", "1", "--from", "1", "--to", "40000",
                                 "--step", "100"},
        std::vector<std::string>{"score", "--weight", "shortfall"},
        std::vector<std::string>{"scan", "--weight", "shortfall", "--from", "8800", "--to", "8900"},
        std::vector<std::string>{"landscape", "--weight", "shortfall", "--from", "8860", "--to",
                                 "8870"},
        std::vector<std::string>{"zones", "--weight", "shortfall", "--from", "8800", "--to",
                                 "8900"}));

TEST(CliBandFilters, FilterLossFollowsTheCurve) {
    const testing::TCliResult result = RunCliWith(With(
        {"filter-loss", "--band", "2", "--from", "6900", "--to", "7200", "--step", "50"}, Filters));
    ASSERT_EQ(result.Status, 0) << result.Err;
    // The rejection is the loss less the 1.3 dB the curve loses at 7200 kHz, its most on the band.
    const double expected[][3] = {{6900, 3, 1.7},    {6950, 2.1, 0.8}, {7000, 1.2, -0.1},
                                  {7050, 1.1, -0.2}, {7100, 1, -0.3},  {7150, 1.15, -0.15},
                                  {7200, 1.3, 0}};
    const auto lines = Lines(result.Out);
    // Both ends are included: 300 kHz in steps of 50 give 7 lines. It must stop the test on a
    // mismatch, because the loop indexes expected by line.
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(std::stod(lines[i][k]), expected[i][k], 1e-12) << lines[i][0];
}

// A second set for the same test, kept apart by its prefix. A badly formed option value or model
// gives 2; a file that is missing or has bad contents gives 1. For band 10 the message must be
// about the plan and not about the file x.s2p. A filter-loss range starting at 0 gives 2, unlike
// the ranges of IFs in scan or landscape, which give 1.
INSTANTIATE_TEST_SUITE_P(
    Filters, CliFilterRefusal,
    ::testing::Values(
        TRefusal{"filter without a band",
                 {"responses", "--filter", "bandpass.s2p"},
                 2,
                 "--filter 'bandpass.s2p': give N=FILE or N=butterworth:POLES[:F1:F2]"},
        TRefusal{"filter of a band outside the plan",
                 {"responses", "--filter", "10=x.s2p"},
                 1,
                 "--filter '10=x.s2p': Band 10 is not in the plan (bands 0..9)"},
        TRefusal{"filter data beyond the bounds",
                 {"responses", "--filter", "1=" + MapPath("huge-loss.csv")},
                 1,
                 "huge-loss.csv, line 3: loss 1.7e+308 dB is not in -1000..1000"},
        TRefusal{"one-port Touchstone file",
                 {"responses", "--filter", "1=" + MapPath("amplifier.s1p")},
                 1,
                 "amplifier.s1p has 1 port; a filter needs a 2-port (.s2p)"},
        TRefusal{"CSV header in Hz",
                 {"responses", "--filter", "1=" + MapPath("hertz.csv")},
                 1,
                 "hertz.csv, line 1: the header must be MHz,dB or kHz,dB (or S21dB)"},
        TRefusal{"model with a word for poles",
                 {"responses", "--filter", "2=butterworth:many"},
                 2,
                 "--filter '2=butterworth:many': 'many' is not a valid integer value"},
        TRefusal{"model with one edge",
                 {"responses", "--filter", "2=butterworth:3:7000"},
                 2,
                 "a model is butterworth:POLES or butterworth:POLES:F1:F2"},
        TRefusal{"model with no poles",
                 {"responses", "--filter", "2=butterworth:0"},
                 2,
                 "A Butterworth model has 1..20 poles, not 0"},
        TRefusal{"model upside down",
                 {"responses", "--filter", "2=butterworth:3:7200:7000"},
                 2,
                 "A Butterworth model's edges must be 0 < F1 < F2 kHz"},
        TRefusal{"bad file",
                 {"responses", "--filter", "2=" + MapPath("bad-filter.s2p")},
                 1,
                 "bad-filter.s2p, line 3: 'x' is not a valid floating point value"},
        TRefusal{"missing file",
                 {"responses", "--filter", "2=" + MapPath("no-such.s2p")},
                 1,
                 "no-such.s2p\". No such file or directory"},
        TRefusal{"shortfall without a table",
                 {"score", "--weight", "shortfall"},
                 2,
                 "--weight shortfall needs a mixer spur table"},
        TRefusal{"loss of a band without a filter",
                 {"filter-loss", "--band", "2", "--from", "7000", "--to", "7100"},
                 1,
                 "Band 2 has no filter"},
        TRefusal{"loss from 0",
                 {"filter-loss", "--band", "2", "--from", "0", "--to", "7100"},
                 2,
                 "filter-loss needs 0 < --from <= --to and --step > 0"}));

} // namespace
} // namespace tarnwick
