/*
 * Checks that settings stored in a map file act as the matching options do, and that unusable data
 * ends the run with ExitBadData, one message on the error stream and no output. Most maps are made
 * on the spot: BuiltInMapWith changes one value of builtin.ifm, TTempMap writes the text to a
 * temporary file and RunCliWith reads it by path. Expected output is mostly not spelled out but
 * taken from a second run that reaches the same settings by options or defaults.
 */
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace tarnwick {
namespace {

using testing::MapPath;
using testing::RunCliWith;
using testing::TTempMap;

// Replaces what stands between "key=" and the next carriage return, so the file is read in binary
// to keep its line ends. The key must be present: npos + key.size() + 1 wraps round to key.size(),
// and the value would land near the start of the text. The first match counts, also inside a
// longer key with the same ending.
std::string BuiltInMapWith(const std::string& key, const std::string& value) {
    std::ifstream in(MapPath("builtin.ifm"), std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t start = text.find(key + "=") + key.size() + 1;
    return text.replace(start, text.find('\r', start) - start, value);
}

// other-settings.ifm holds the built-in bands with IF 10700, orders 5 and 3, gap 25 kHz.
TEST(CliSettings, MapSettingsActLikeTheSameOptions) {
    const std::vector<std::string> options{"--if",  "10700", "--rx-order", "5",  "--tx-order", "3",
                                           "--gap", "25",    "--gap-unit", "khz"};
    for (const std::string command : {"spurs", "report"}) {
        const auto fromMap = RunCliWith({command, MapPath("other-settings.ifm")});
        std::vector<std::string> args{command};
        args.insert(args.end(), options.begin(), options.end());
        const auto fromOptions = RunCliWith(args);
        ASSERT_EQ(fromMap.Status, 0) << fromMap.Err;
        // Two empty outputs would be equal too, so the comparison below needs this check to mean
        // anything.
        EXPECT_FALSE(fromMap.Out.empty());
        EXPECT_EQ(fromMap.Out, fromOptions.Out) << command;
    }
}

// A map's order outside 2..50 is taken as the up-down shows it: clamped to the range.
TEST(CliSettings, MapOrdersOutsideTheUpDownRangeAreClamped) {
    const TTempMap low(BuiltInMapWith("MaxOrderRX", "1"));
    const TTempMap high(BuiltInMapWith("MaxOrderTX", "99"));
    // Order 1 is raised to 2 and, below, 99 is lowered to 50. The runs on the right name no map
    // and so use the built-in plan, which differs from the temporary map in nothing but the order.
    EXPECT_EQ(RunCliWith({"spurs", low.Path()}).Out, RunCliWith({"spurs", "--rx-order", "2"}).Out);
    EXPECT_EQ(RunCliWith({"spurs", high.Path()}).Out,
              RunCliWith({"spurs", "--tx-order", "50"}).Out);
}

struct DataCase {
    const char* name;
    std::string key;
    std::string value;
    std::string message;
};

class BadData : public ::testing::TestWithParam<DataCase> {};

TEST_P(BadData, ExitsWithStatusOneAndTheSystemsMessage) {
    // The map is a named local because its destructor deletes the file, which has to exist until
    // the run is over.
    const TTempMap map(BuiltInMapWith(GetParam().key, GetParam().value));
    const auto result = RunCliWith({"report", map.Path()});
    EXPECT_EQ(result.Status, ExitBadData);
    EXPECT_EQ(result.Out, "");
    // The whole error text is compared, prefix and line end included, so a second message would
    // fail the test too.
    EXPECT_EQ(result.Err, "tarnwick-cli: " + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cli, BadData,
    ::testing::Values(
        // The IF box may hold a fraction, but the recalculation reads it as whole kHz first.
        DataCase{"FractionalIF", "IF_Freq", "8867.5", "'8867.5' is not a valid integer value"},
        DataCase{"EmptyIF", "IF_Freq", "", "'' (empty) is not a valid integer value"},
        DataCase{"GapWithUnit", "Gap", "3 %", "'3 %' is not a valid integer value"},
        DataCase{"WordAsOrder", "MaxOrderRX", "many", "'many' is not a valid integer value"},
        DataCase{"NegativeCount", "Count", "-1", "Range check error"}),
    [](const auto& info) { return info.param.name; });

// The window would open a missing map as an empty plan; a mistyped name must not pass silently.
TEST(CliSettings, MissingMapIsReported) {
    const std::string path = MapPath("no-such-map.ifm");
    const auto result = RunCliWith({"report", path});
    EXPECT_EQ(result.Status, ExitBadData);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err,
              "tarnwick-cli: Cannot open file \"" + path + "\". No such file or directory\n");
}

// The option has to win before the map's own IF is converted, or the run would stop with the
// message for a value that is no integer. The output equals that of a plain report because 8867 is
// also the default IF.
TEST(CliSettings, AnIFOptionReplacesAMapIFThatIsNoWholeNumber) {
    const auto result = RunCliWith({"report", MapPath("fractional-if.ifm"), "--if", "8867"});
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Out, RunCliWith({"report"}).Out);
}

TEST(CliSettings, AFailedWriteIsReportedNotSwallowed) {
    // A stream without a buffer has badbit set from the start, so every write to it fails. RunCli
    // is called directly because RunCliWith supplies string streams of its own.
    std::ostream broken(nullptr);
    std::ostringstream err;
    const char* argv[] = {"tarnwick-cli", "report"};
    EXPECT_EQ(RunCli(2, argv, broken, err), ExitBadData);
    EXPECT_EQ(err.str(), "tarnwick-cli: Unable to write to standard output\n");
}

} // namespace
} // namespace tarnwick
