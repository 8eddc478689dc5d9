/*
 * Checks how the command line is parsed: which arguments are refused, which unusual ones are
 * accepted and what the help prints. Each case goes through RunCliWith, which adds the program
 * name and captures both streams. A refused command line must give ExitBadUsage, a status apart
 * from the ExitBadData of unusable map contents, and must leave standard output empty.
 */
#include "CliRunner.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::MapPath;
using testing::RunCliWith;

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* message; // a part of the message on stderr
};

class BadUsage : public ::testing::TestWithParam<UsageCase> {};

// Only a part of the message is looked for, often just the option's name, so the rest of its
// wording may change without breaking these cases.
TEST_P(BadUsage, ExitsWithStatusTwoAndSaysWhy) {
    const auto result = RunCliWith(GetParam().args);
    EXPECT_EQ(result.Status, ExitBadUsage);
    EXPECT_EQ(result.Out, "");
    EXPECT_NE(result.Err.find(GetParam().message), std::string::npos) << result.Err;
}

// The numeric cases sit just outside what is accepted: 2147483648 is one more than the largest
// 32-bit signed integer, and orders 1 and 51 lie next to the range 2..50. SortOnSpurs uses an
// option that report has and spurs lacks, while TwoMaps repeats a valid path, so the count of maps
// is at fault and not the file.
INSTANTIATE_TEST_SUITE_P(
    Cli, BadUsage,
    ::testing::Values(
        UsageCase{"NoCommand", {}, "COMMAND is required"},
        UsageCase{"UnknownCommand", {"chart2"}, "not expected: chart2"},
        UsageCase{"UnknownOption", {"report", "--colour"}, "--colour"},
        UsageCase{"MissingOptionValue", {"spurs", "--if"}, "--if"},
        UsageCase{"FractionalIF", {"spurs", "--if", "8867.5"}, "'8867.5' is not a valid integer"},
        UsageCase{"HexadecimalIF", {"spurs", "--if", "0x22A3"}, "'0x22A3' is not a valid integer"},
        UsageCase{"IFBeyond32Bits", {"spurs", "--if", "2147483648"}, "not a valid integer"},
        UsageCase{"WordAsGap", {"spurs", "--gap", "wide"}, "'wide' is not a valid integer"},
        UsageCase{"RXOrderBelowTwo", {"spurs", "--rx-order", "1"}, "--rx-order"},
        UsageCase{"TXOrderAboveFifty", {"spurs", "--tx-order", "51"}, "--tx-order"},
        UsageCase{"UnknownGapUnit", {"spurs", "--gap-unit", "mm"}, "--gap-unit"},
        UsageCase{"UnknownView", {"report", "--view", "all"}, "--view"},
        UsageCase{"UnknownSort", {"report", "--sort", "band"}, "--sort"},
        UsageCase{"SortOnSpurs", {"spurs", "--sort", "order"}, "--sort"},
        UsageCase{"TwoMaps", {"spurs", MapPath("builtin.ifm"), MapPath("builtin.ifm")}, "ifm"}),
    [](const auto& info) { return info.param.name; });

// The IF is read as a decimal number, as the IF box is: a leading zero does not make it octal.
TEST(Cli, LeadingZeroIFIsDecimal) {
    // As octal, 08867 would be no number at all, since 8 is no octal digit. Comparing with a run
    // without options works because 8867 is the default IF.
    const auto padded = RunCliWith({"spurs", "--if", "08867"});
    EXPECT_EQ(padded.Status, 0) << padded.Err;
    EXPECT_EQ(padded.Out, RunCliWith({"spurs"}).Out);
}

// A parser that took each argument with a leading dash for an option would find --if without a
// value here.
TEST(Cli, NegativeNumbersAreValuesNotOptions) {
    const auto result = RunCliWith({"spurs", "--if", "-100", "--gap", "-3"});
    EXPECT_EQ(result.Status, 0) << result.Err;
}

TEST(Cli, HelpListsTheCommandsOnStandardOutput) {
    const auto result = RunCliWith({"--help"});
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Err, "");
    // Finding the command names in Out, with Err empty, shows that help counts as a result and not
    // as an error.
    EXPECT_NE(result.Out.find("spurs"), std::string::npos);
    EXPECT_NE(result.Out.find("report"), std::string::npos);
}

TEST(Cli, CommandHelpListsItsOptions) {
    const auto result = RunCliWith({"report", "--help"});
    EXPECT_EQ(result.Status, 0);
    // A new option of report has to be added to this list by hand; the test does not notice one
    // that is absent from it.
    for (const char* option : {"MAP", "--if", "--rx-order", "--tx-order", "--gap", "--gap-unit",
                               "--view", "--show-all", "--sort", "--json"})
        EXPECT_NE(result.Out.find(option), std::string::npos) << option;
}

} // namespace
} // namespace tarnwick
