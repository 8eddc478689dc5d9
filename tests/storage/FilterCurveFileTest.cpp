/*
 * Feeds short texts to ParseFilterCurve and compares the curve, its saved digits or the exact
 * error message with values written by hand. Most checks are tables: a struct holds one case, a
 * fixture carries it as its parameter, a single TEST_P body parses it, and an instantiation lists
 * the cases and names them by their Name field. The file name passed along matters too, since
 * messages begin with it and a version 1 Touchstone text takes its port count from the extension.
 */
#include "storage/FilterCurveFile.h"
#include "engine/Error.h"
#include "storage/BandFilterKeys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace tarnwick {
namespace {

using TPoints = std::vector<std::pair<double, double>>; // kHz, dB

// Pairs the two parallel arrays of the curve index by index, so that a case can list its points as
// literals. The loop is bounded by KHz() alone and relies on LossDB() being as long.
TPoints PointsOf(const TFilterCurve& curve) {
    TPoints points;
    for (std::size_t i = 0; i < curve.KHz().size(); ++i)
        points.emplace_back(curve.KHz()[i], curve.LossDB()[i]);
    return points;
}

// Points holds the expected curve in kHz and dB of loss, whatever units Text uses. Loss is S21 in
// dB with its sign turned, so an S21 of -40 dB stands here as 40.
struct TGoodFile {
    const char* Name;
    const char* Text;
    TPoints Points;
};

class GoodFilterFile : public ::testing::TestWithParam<TGoodFile> {};

// The CSV cases are parsed under the name f.s2p as well, so the format has to be told from the
// text and not from the extension.
TEST_P(GoodFilterFile, GivesTheLossesWorkedOutByHand) {
    const TPoints found = PointsOf(ParseFilterCurve(GetParam().Text, "f.s2p"));
    // An ASSERT, because the loop indexes both lists: with fewer expected points than found ones
    // it would read past the end.
    ASSERT_EQ(found.size(), GetParam().Points.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_DOUBLE_EQ(found[i].first, GetParam().Points[i].first) << i;
        // Losses get a tolerance because magnitudes and real/imaginary pairs pass through a
        // logarithm; frequencies are held to the few last places that EXPECT_DOUBLE_EQ allows.
        EXPECT_NEAR(found[i].second, GetParam().Points[i].second, 1e-9) << i;
    }
}

// The loss of a magnitude of 0.5 is about 6.0206 dB; a plain 6 would miss the 1e-9 tolerance.
const double SixDB = -20 * std::log10(0.5);

// A two-port record is nine numbers: the frequency, then pairs for S11, S21, S12 and S22, so the
// loss comes from the second pair, or from the third under 12_21. In the RI case 0.6 and 0.8 give
// magnitude 1 and 0 dB, while 0.06 and -0.08 give 0.1 and 20 dB. Without an option line the units
// are GHz and magnitude: 0.001 becomes 1000 kHz. In version 1 a frequency that falls back, here
// from 2 to 1, starts the noise data. An S21dB column has its sign turned, so 3 becomes -3.
INSTANTIATE_TEST_SUITE_P(
    Files, GoodFilterFile,
    ::testing::Values(
        TGoodFile{"Version1MHzDB",
                  "# MHz S DB R 50\n1 0 0 -40 0 -40 0 0 0\n2 0 0 -1 0 -1 0 0 0\n",
                  {{1000, 40}, {2000, 1}}},
        TGoodFile{"Version1HzMAComments",
                  "! a filter\r\n# hz s ma r 75\r\n1e6 0 0 0.01 90 0.01 90 0 0 ! trailing\r\n"
                  "2e6 0 0 0.5 0 0.5 0 0 0\r\n",
                  {{1000, 40}, {2000, SixDB}}},
        TGoodFile{"Version1KHzRI",
                  "# KHZ S RI R 50\n1000 0 0 0.6 0.8 0 0 0 0\n"
                  "2000 0 0 0.06 -0.08 0 0 0 0\n",
                  {{1000, 0}, {2000, 20}}},
        TGoodFile{"Version1DefaultsGHzMA",
                  "0.001 0 0 0.1 0 0 0 0 0\n0.002 0 0 1 0 0 0 0 0\n",
                  {{1000, 20}, {2000, 0}}},
        TGoodFile{"Version1NoiseDataAfter",
                  "# MHz S DB R 50\n1 0 0 -3 0 0 0 0 0\n2 0 0 -6 0 0 0 0 0\n1 2.5 0.5 0 1\n"
                  "2 2.6 0.5 0 1\n",
                  {{1000, 3}, {2000, 6}}},
        TGoodFile{"Version1RecordOverTwoLines",
                  "# MHz S DB R 50\n1 0 0\n -3 0 0 0 0 0\n"
                  "2 0 0 -6 0 0 0 0 0\n",
                  {{1000, 3}, {2000, 6}}},
        TGoodFile{"Version1RecordsShareALine",
                  "# MHz S DB R 50\n1 0 0 -3 0 0 0 0 0 2 0 0 -6 0 0 0 0 0 3 0 0\n-9 0 0 0 0 0\n",
                  {{1000, 3}, {2000, 6}, {3000, 9}}},
        TGoodFile{"Version2Order21_12",
                  "[Version] 2.0\n# MHz S DB R 50\n[Number of Ports] 2\n"
                  "[Two-Port Data Order] 21_12\n[Number of Frequencies] 2\n[Network Data]\n"
                  "1 0 0 -3 0 -9 0 0 0\n2 0 0 -6 0 -9 0 0 0\n[End]\n",
                  {{1000, 3}, {2000, 6}}},
        TGoodFile{"Version2Order12_21WithEverythingElse",
                  "! made by hand\n[Version] 2.0\n# MHz S DB R 50\n[Number of Ports] 2\n"
                  "[Two-Port Data Order] 12_21\n[Number of Frequencies] 2\n"
                  "[Number of Noise Frequencies] 1\n[Reference] 50\n75\n[Matrix Format] Full\n"
                  "[Begin Information]\n[Anything] here\n[End Information]\n[Network Data]\n"
                  "1 0 0 -9 0 -3 0 0 0\n2 0 0 -9 0 -6 0 0 0\n[Noise Data]\n1 2.5 0.5 0 1\n"
                  "[End]\n",
                  {{1000, 3}, {2000, 6}}},
        TGoodFile{"CsvMHz", "MHz,dB\n7.0,1.5\n7.2,1.25\n\n", {{7000, 1.5}, {7200, 1.25}}},
        TGoodFile{"TsvKHz",
                  "\xEF\xBB\xBFkhz\tDB\r\n7000\t1.5\r\n7200\t40\r\n",
                  {{7000, 1.5}, {7200, 40}}},
        TGoodFile{"CsvS21dB", "MHz,S21dB\n7.0,-1.5\n7.2,3\n", {{7000, 1.5}, {7200, -3}}},
        TGoodFile{"CsvLossWithRipple", "kHz;dB\n7000;-0.5\n7200;0\n", {{7000, -0.5}, {7200, 0}}},
        TGoodFile{"CsvAfterBlankLinesLoneCR",
                  "\r\n \rMHz,dB\r7.0,1.5\r7.2,1.25",
                  {{7000, 1.5}, {7200, 1.25}}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TBadFile {
    const char* Name;
    const char* Text;
    const char* Message;
};

class BadFilterFile : public ::testing::TestWithParam<TBadFile> {};

TEST_P(BadFilterFile, IsRefusedNamingFileAndLine) {
    try {
        ParseFilterCurve(GetParam().Text, "f.s2p");
        // Reached when the parser accepts the text. FAIL records the failure and returns, so the
        // handler below does not see it.
        FAIL() << "no failure";
    } catch (const TError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().Message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadFilterFile,
    ::testing::Values(
        TBadFile{"YParameters", "# MHz Y DB R 50\n",
                 "f.s2p, line 1: Y parameters are not read; the file must hold S parameters"},
        TBadFile{"ThreePorts", "[Version] 2.0\n# MHz S DB R 50\n[Number of Ports] 3\n",
                 "f.s2p, line 3: the file has 3 ports; a filter needs a 2-port (.s2p)"},
        TBadFile{"OnePort", "[Version] 2.0\n# MHz S DB R 50\n[Number of Ports] 1\n",
                 "f.s2p, line 3: the file has 1 port; a filter needs a 2-port (.s2p)"},
        TBadFile{"NegativeMagnitude", "# MHz S MA R 50\n1 0 0 -0.5 0 0 0 0 0\n",
                 "f.s2p, line 2: the magnitude of S21 is -0.5; a magnitude is at least 0"},
        TBadFile{"FrequencyOverflowsInKHz", "# GHz S DB R 50\n1e307 0 0 -1 0 0 0 0 0\n",
                 "f.s2p, line 2: the frequency is no finite number of kHz"},
        TBadFile{"LossBeyondBounds", "# MHz S DB R 50\n1 0 0 -1200 0 0 0 0 0\n",
                 "f.s2p, line 2: loss 1200 dB is not in -1000..1000"},
        TBadFile{"CsvHugeLoss", "MHz,dB\n1,1.7e308\n2,1\n",
                 "f.s2p, line 2: loss 1.7e+308 dB is not in -1000..1000"},
        TBadFile{"CsvHugeS21", "kHz,S21dB\n7000,1e4\n7100,1\n",
                 "f.s2p, line 2: loss -10000 dB is not in -1000..1000"},
        TBadFile{"CsvZeroFrequency", "kHz,dB\n0,1\n7100,1\n",
                 "f.s2p, line 2: frequency 0 kHz is not above 0"},
        TBadFile{"HeaderInHz", "Hz,dB\n1,2\n",
                 "f.s2p, line 1: the header must be MHz,dB or kHz,dB (or S21dB)"},
        TBadFile{"HeaderInGHz", "\nGHz;dB\n1;2\n",
                 "f.s2p, line 2: the header must be MHz,dB or kHz,dB (or S21dB)"},
        TBadFile{"HeaderWithAThirdColumn", "MHz,dB,phase\n1,2,3\n",
                 "f.s2p, line 1: the header must be MHz,dB or kHz,dB (or S21dB)"},
        TBadFile{"HeaderAfterAHashLine", "# loss of the preselector\nMHz,dB\n1,2\n",
                 "f.s2p, line 1: the header must be MHz,dB or kHz,dB (or S21dB)"},
        TBadFile{"Version2WithoutEnd",
                 "[Version] 2.0\n# MHz S DB R 50\n[Number of Ports] 2\n"
                 "[Two-Port Data Order] 21_12\n[Number of Frequencies] 2\n[Network Data]\n"
                 "1 0 0 -3 0 0 0 0 0\n2 0 0 -6 0 0 0 0 0\n",
                 "f.s2p, line 8: the file ends without [End]"},
        TBadFile{"Version2CountDisagrees",
                 "[Version] 2.0\n# MHz S DB R 50\n[Number of Ports] 2\n"
                 "[Two-Port Data Order] 21_12\n[Number of Frequencies] 3\n[Network Data]\n"
                 "1 0 0 -3 0 0 0 0 0\n2 0 0 -6 0 0 0 0 0\n[End]\n",
                 "f.s2p, line 9: [Number of Frequencies] is 3 but the network data holds 2"},
        TBadFile{"Version2LowerMatrix",
                 "[Version] 2.0\n# MHz S DB R 50\n[Number of Ports] 2\n[Matrix Format] Lower\n",
                 "f.s2p, line 4: [Matrix Format] 'Lower' is not read; only Full"},
        TBadFile{"ZeroS21", "# MHz S MA R 50\n1 0 0 0 0 0 0 0 0\n",
                 "f.s2p, line 2: |S21| is 0; a filter's loss needs |S21| > 0"},
        TBadFile{"FrequencyRepeated", "# MHz S DB R 50\n1 0 0 -3 0 0 0 0 0\nMHz",
                 "f.s2p, line 3: 'MHz' is not a valid floating point value"},
        TBadFile{"OnePoint", "# MHz S DB R 50\n1 0 0 -3 0 0 0 0 0\n",
                 "f.s2p, line 2: a filter curve needs at least 2 points, the file holds 1"},
        TBadFile{"RecordCutShort", "# MHz S DB R 50\n1 0 0 -3 0 0 0 0 0\n2 0 0 -3\n",
                 "f.s2p, line 3: the last record holds 4 numbers, not 9"},
        TBadFile{"CsvNotRising", "MHz,dB\n7.2,1\n7.0,2\n",
                 "f.s2p, line 3: frequency 7000 kHz is not above the one before (7200 kHz)"},
        TBadFile{"CsvThreeCells", "kHz,dB\n7000,1,2\n",
                 "f.s2p, line 2: '7000,1,2' is not a frequency and a loss"},
        TBadFile{"CsvNotFinite", "kHz,dB\n7000,1e999\n7100,1\n",
                 "f.s2p, line 2: '1e999' is not a valid floating point value"},
        TBadFile{"CsvAfterBlankLines", "\n\r\nkHz,dB\r7000,1\nx,2\n",
                 "f.s2p, line 5: 'x' is not a valid floating point value"},
        TBadFile{"CsvGainInTheLossColumn", "MHz,dB\n7.0,1\n7.2,-0.6\n",
                 "f.s2p, line 3: a loss of -0.6 dB is a gain; the dB column holds loss "
                 "(positive); head the column S21dB if it holds S21 in dB"},
        TBadFile{"Empty", "", "f.s2p is empty"},
        TBadFile{"OnlyBlankLines", " \r\n\t\n", "f.s2p is empty"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A huge line is refused before it is taken apart, and a huge token is quoted in part.
TEST(BadFilterFile, IsRefusedWithoutEchoingAHugeLine) {
    // Turns the outcome into a string, so that a text that is accepted shows up as "no failure" in
    // the comparison.
    const auto message = [](const std::string& text) {
        try {
            ParseFilterCurve(text, "f.csv");
        } catch (const TError& e) {
            return std::string(e.what());
        }
        return std::string("no failure");
    };
    // 70000 digits exceed the limit of 64 KB, which is 65536 bytes. The message gives the line
    // number and does not quote the line.
    EXPECT_EQ(message("kHz,dB\n" + std::string(70000, '1') + ",1\n"),
              "f.csv: line 2 is too long (more than 64 KB)");
    // A text of NUL bytes without a line end is one long line. It must be measured by its size:
    // cut at the first NUL it would be reported as empty.
    EXPECT_EQ(message(std::string(70000, '\0')), "f.csv: line 1 is too long (more than 64 KB)");
    // This line is short enough to be taken apart, but of the 100 characters in the bad cell the
    // message quotes the first 60 and adds three dots.
    EXPECT_EQ(message("kHz,dB\n" + std::string(100, 'x') + ",1\n"),
              "f.csv, line 2: '" + std::string(60, 'x') +
                  "...' is not a valid floating point value");
}

struct TPortsCase {
    const char* Name;
    const char* FileName;
    const char* Message; // empty: read
};

class Version1Ports : public ::testing::TestWithParam<TPortsCase> {};

// A version 1 file says its ports by its extension; only a 2-port is a filter.
TEST_P(Version1Ports, AreTakenFromTheExtension) {
    // One valid text serves each case, so the file name alone decides the outcome.
    const char* text = "# MHz S DB R 50\n1 0 0 -3 0 0 0 0 0\n2 0 0 -6 0 0 0 0 0\n";
    try {
        ParseFilterCurve(text, GetParam().FileName);
        // Reached when nothing was thrown, so a case that expects a message fails here. Both sides
        // are character pointers; EXPECT_STREQ compares their characters, where EXPECT_EQ would
        // compare addresses.
        EXPECT_STREQ(GetParam().Message, "");
    } catch (const TError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().Message);
    }
}

// The extension is matched without regard to case, and the message repeats the name as it was
// given. A name such as filter.dat, which states no port count, is accepted as a 2-port.
INSTANTIATE_TEST_SUITE_P(
    Files, Version1Ports,
    ::testing::Values(TPortsCase{"TwoPort", "dir/f.s2p", ""}, TPortsCase{"UpperCase", "F.S2P", ""},
                      TPortsCase{"OtherName", "filter.dat", ""},
                      TPortsCase{"OnePort", "amp.s1p",
                                 "amp.s1p has 1 port; a filter needs a 2-port (.s2p)"},
                      TPortsCase{"FourPort", "coupler.S4P",
                                 "coupler.S4P has 4 ports; a filter needs a 2-port (.s2p)"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Saved is the curve in the form CurveText gives it: kHz and dB joined by a colon, the points
// separated by semicolons.
struct TDigitsCase {
    const char* Name;
    const char* Text;
    const char* Saved;
};

class FilterFileDigits : public ::testing::TestWithParam<TDigitsCase> {};

// Frequencies in other units than kHz are moved to kHz by their digits, so that a map saves them
// as the file wrote them.
TEST_P(FilterFileDigits, AreSavedAsTheFileGaveThem) {
    // Compares text and not numbers, so a rounding error that shows in the printed digits fails
    // here, though EXPECT_DOUBLE_EQ might let it pass.
    EXPECT_EQ(CurveText(ParseFilterCurve(GetParam().Text, "f")), GetParam().Saved);
}

// MHz to kHz moves the decimal point three places right, so 0.112794 becomes 112.794. GHz moves it
// six: 1.12794e-4 gives the same 112.794, and +7.0035E-3, with its plus sign and capital E, gives
// 7003.5. Hz moves it three places left: 7003500.5 becomes 7003.5005 with no digit lost.
INSTANTIATE_TEST_SUITE_P(
    Files, FilterFileDigits,
    ::testing::Values(
        TDigitsCase{"CsvMHz", "MHz,dB\n0.112794,1\n7.0035,2.5\n", "112.794:1;7003.5:2.5"},
        TDigitsCase{"TouchstoneGHzWithExponents",
                    "# GHz S DB R 50\n1.12794e-4 0 0 -1 0 0 0 0 0\n+7.0035E-3 0 0 -2 0 0 0 0 0\n",
                    "112.794:1;7003.5:2"},
        TDigitsCase{"TouchstoneHz",
                    "# Hz S DB R 50\n112794 0 0 -1 0 0 0 0 0\n"
                    "7003500.5 0 0 -2 0 0 0 0 0\n",
                    "112.794:1;7003.5005:2"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace tarnwick
