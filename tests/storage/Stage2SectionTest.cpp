/*
 * Checks how a map's optional second stage is kept in the [Stage2] and [Mixer2] sections: the
 * exact text written, its removal, the round trip through a file, the defaults for absent keys,
 * and the message for each bad value. WithStage wraps a stage in a one-band map for the tests that
 * write, while FromText parses text held in memory for those that only read. DownTo455 is the
 * smallest stage used, and EverythingSet and LevelsOnly build on it.
 */
#include "FileSizeLimit.h"
#include "TempFolder.h"
#include "storage/BandMapFile.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::MessageOf;
using testing::ReadBytes;
using testing::TTempFolder;

TBandMap FromText(const std::string& text) {
    // The name stands in the constructor beside the text, so nothing has to exist on disk under
    // it.
    return ReadBandsMap(TIniFile("map.ifm", text));
}

TBandMap WithStage(std::optional<TSecondStage> stage) {
    TBandMap map;
    AddBand(map.Bands, "10", true, 28000, 29700, trLOminusRF);
    // Replaces what AddBand left in these fields by fixed values. The round trip uses this
    // function both for the map it saves and for the map it expects, so a value set here should be
    // one the file can give back.
    map.Bands.front().GuardMin = map.Bands.front().GuardMax = 0;
    map.Bands.front().Feasible = false;
    map.SecondStage = std::move(stage);
    return map;
}

TSecondStage DownTo455() {
    TSecondStage stage;
    stage.IF2 = 455;
    stage.Transform = trRFminusLO;
    stage.Bandwidth = 12;
    return stage;
}

TSecondStage EverythingSet() {
    TSecondStage stage = DownTo455();
    stage.MaxOrderRX = 9;
    stage.WantedLevel = -80.5;
    // Two rows by three columns with one cell filled in each: (0, 1) = 20 is written as ";20;" and
    // (1, 0) = 35.5 as "35.5;;". The cells left unset must come out empty, not as zero.
    TMixerTable table(2, 3);
    table.SetRejection(0, 1, 20);
    table.SetRejection(1, 0, 35.5);
    stage.Mixer.Table = table;
    stage.Mixer.RefLevel = 7;
    stage.Mixer.Floor = -110;
    // A limit that is set but empty differs from one never set: this one writes the line "Limit=",
    // while DownTo455, which sets nothing in the mixer, writes no [Mixer2] at all.
    stage.Mixer.Limit = std::optional<double>{}; // off, whatever the first table's limit
    return stage;
}

TEST(Stage2Section, IsWrittenAfterTheMapWithOnlyWhatWasSet) {
    const TTempFolder folder;
    const std::string path = folder.Path("map.ifm");
    WriteBandsMap(path, WithStage(DownTo455()));
    const std::string plain = ReadBytes(path);
    // Compares from the section's name to the end of the file, so any key or section written after
    // it fails the test too. Without the section, find gives npos and substr throws, which also
    // fails it.
    EXPECT_EQ(plain.substr(plain.find("[Stage2]")),
              "[Stage2]\r\nIF_Freq=455\r\nTransform=2\r\nBandwidth=12\r\n");
    WriteBandsMap(path, WithStage(EverythingSet()));
    const std::string full = ReadBytes(path);
    EXPECT_EQ(full.substr(full.find("[Stage2]")),
              "[Stage2]\r\nIF_Freq=455\r\nTransform=2\r\nBandwidth=12\r\nMaxOrderRX=9\r\n"
              "WantedLevel=-80.5\r\n"
              "\r\n[Mixer2]\r\nRefLevel=7\r\nFloor=-110\r\nLimit=\r\nRows=2\r\nCols=3\r\n"
              "Row_0=;20;\r\nRow_1=35.5;;\r\n");
}

TEST(Stage2Section, ASingleConversionLeavesTheMapAsItWasAndTakesOldSectionsAway) {
    const TTempFolder folder;
    const std::string path = folder.Path("map.ifm");
    WriteBandsMap(path, WithStage(std::nullopt));
    const std::string before = ReadBytes(path);
    // Only Stage2 is looked for here; a leftover [Mixer2] is caught by the byte comparison at the
    // end, after a full stage has been written and taken away again.
    EXPECT_EQ(before.find("Stage2"), std::string::npos);
    WriteBandsMap(path, WithStage(EverythingSet()));
    WriteBandsMap(path, WithStage(std::nullopt));
    EXPECT_EQ(ReadBytes(path), before);
}

struct TStageCase {
    const char* Name;
    TSecondStage Stage;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure;
// without it the parameter would be shown as raw bytes.
void PrintTo(const TStageCase& c, std::ostream* out) {
    *out << c.Name;
}

class Stage2RoundTrip : public ::testing::TestWithParam<TStageCase> {};

TEST_P(Stage2RoundTrip, LoadGivesWhatWasSaved) {
    const TTempFolder folder;
    const std::string path = folder.Path("map.ifm");
    WriteBandsMap(path, WithStage(GetParam().Stage));
    EXPECT_EQ(ReadBandsMap(path), WithStage(GetParam().Stage));
}

// Sets mixer levels but no table, and leaves Floor unset, so the load must not invent a table or a
// floor.
TSecondStage LevelsOnly() {
    TSecondStage stage = DownTo455();
    stage.Mixer.RefLevel = -3.25;
    stage.Mixer.Limit = -95.0;
    return stage;
}

// The names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Stages, Stage2RoundTrip,
                         ::testing::Values(TStageCase{"Plain", DownTo455()},
                                           TStageCase{"EverythingSet", EverythingSet()},
                                           TStageCase{"LevelsWithoutATable", LevelsOnly()}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Stage2Section, AbsentKeysTakeTheirDefaultsAndFollowTheFirstMixer) {
    // Only IF_Freq has an effect: the RxLevel line leaves the stage equal to a default one with
    // IF2 = 10700.
    const TBandMap map = FromText("[Main]\n[Stage2]\nIF_Freq=10700\n[Mixer2]\nRxLevel=3\n");
    ASSERT_TRUE(map.SecondStage);
    TSecondStage expected;
    expected.IF2 = 10700;
    EXPECT_EQ(*map.SecondStage, expected);
    EXPECT_EQ(expected.Transform, trLOminusRF);
    EXPECT_EQ(expected.Bandwidth, 15);
    EXPECT_FALSE(FromText("[Main]\n[Mixer2]\nRefLevel=3\n").SecondStage)
        << "a second mixer without a second stage is no stage";
}

struct TBadStageCase {
    const char* Name;
    std::string Text;
    std::string Message;
};

void PrintTo(const TBadStageCase& c, std::ostream* out) {
    *out << c.Name;
}

class BadStage2 : public ::testing::TestWithParam<TBadStageCase> {};

TEST_P(BadStage2, FailsTheLoadNamingSectionAndKey) {
    // GetParam is a static member of the fixture's base, so the lambda can call it without
    // capturing anything.
    EXPECT_EQ(MessageOf([] { FromText("[Main]\n" + GetParam().Text); }), GetParam().Message);
}

// An absent IF_Freq fails with the same message as an empty value, since a stage cannot do without
// it. MaxOrderRX and Floor may be left out, yet fail when present and empty. Ranges include their
// ends, so an order of 1 is refused against 2..50. In ShortRow, Cols=2 asks for two cells and "3"
// gives one.
INSTANTIATE_TEST_SUITE_P(
    Values, BadStage2,
    ::testing::Values(
        TBadStageCase{"NoIF2", "[Stage2]\nTransform=2\n",
                      "[Stage2] IF_Freq: '' is not a valid integer value"},
        TBadStageCase{"IF2InMHz", "[Stage2]\nIF_Freq=0.455\n",
                      "[Stage2] IF_Freq: '0.455' is not a valid integer value"},
        TBadStageCase{"IF2Zero", "[Stage2]\nIF_Freq=0\n",
                      "[Stage2] IF_Freq: '0' is not in 1..2147483647"},
        TBadStageCase{"Scheme", "[Stage2]\nIF_Freq=455\nTransform=4\n",
                      "[Stage2] Transform: '4' is not in 1..3"},
        TBadStageCase{"Bandwidth", "[Stage2]\nIF_Freq=455\nBandwidth=-6\n",
                      "[Stage2] Bandwidth: '-6' is not in 1..2147483647"},
        TBadStageCase{"OrderEmpty", "[Stage2]\nIF_Freq=455\nMaxOrderRX=\n",
                      "[Stage2] MaxOrderRX: '' is not a valid integer value"},
        TBadStageCase{"Order", "[Stage2]\nIF_Freq=455\nMaxOrderRX=1\n",
                      "[Stage2] MaxOrderRX: '1' is not in 2..50"},
        TBadStageCase{"WantedLevel", "[Stage2]\nIF_Freq=455\nWantedLevel=-90 dBm\n",
                      "[Stage2] WantedLevel: '-90 dBm' is not a valid floating point value"},
        TBadStageCase{"RefLevel", "[Stage2]\nIF_Freq=455\n[Mixer2]\nRefLevel=500\n",
                      "[Mixer2] RefLevel: '500' is not in -300..300"},
        TBadStageCase{"FloorEmpty", "[Stage2]\nIF_Freq=455\n[Mixer2]\nFloor=\n",
                      "[Mixer2] Floor: '' is not a valid floating point value"},
        TBadStageCase{"RowsWithoutCols", "[Stage2]\nIF_Freq=455\n[Mixer2]\nRows=2\n",
                      "[Mixer2] Cols: '' is not a valid integer value"},
        TBadStageCase{"ShortRow", "[Stage2]\nIF_Freq=455\n[Mixer2]\nRows=1\nCols=2\nRow_0=3\n",
                      "[Mixer2] Row_0: '3' has fewer than 2 cells"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace tarnwick
