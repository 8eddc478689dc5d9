/*
 * Checks how a band map becomes .ifm text and comes back: exact bytes, round trips, tolerant
 * reading, refusals with their messages, and saves that fail. Many reading tests parse a text in
 * memory through FromText, while the writing tests use a real file in a fresh folder. Expected
 * maps come from the same small helpers, so one comparison can cover settings, bands, targets and
 * filters together. Tables of named cases drive the tests that differ only in their data.
 */
#include "storage/BandMapFile.h"
#include "FileSizeLimit.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarnwick {
namespace {

using testing::MessageOf;
using testing::ReadBytes;
using testing::TFileSizeLimit;
using testing::TTempFolder;
using testing::WriteBytes;

// Leaves the targets at their defaults; WithTargets replaces them on the copy it is given, so the
// two calls can be nested.
TBandMap MapOf(TMapSettings settings, TBands bands) {
    return {std::move(settings), bands};
}

TBandMap WithTargets(TBandMap map, TTargets targets) {
    map.Targets = targets;
    return map;
}

TBand Filtered(TBand band, TBandFilter filter) {
    band.Filter = std::move(filter);
    return band;
}

// The frequencies rise, as the reader demands, and some values have fractions, so a round trip
// also shows that decimals survive. The name holds a blank and a dot.
TBandFilter CurveFilter() {
    return {std::make_shared<const TFilterCurve>(std::vector<double>{6999.5, 7100, 7300.25},
                                                 std::vector<double>{40, 1.25, 38}),
            "preselector 40m.s2p"};
}

// The name given here is not opened as a file; it is what messages about the text call it, as in
// "map.ifm is not a band map".
TBandMap FromText(const std::string& text) {
    return ReadBandsMap(TIniFile("map.ifm", text));
}

// Goes through AddBand on a list of its own, so test bands are made by the program's code, and
// takes the single band back out.
TBand Band(std::string name, bool selected, std::int32_t fMin, std::int32_t fMax,
           std::int32_t transform) {
    TBands bands;
    AddBand(bands, std::move(name), selected, fMin, fMax, transform);
    return bands.front();
}

// Stands for an untouched map; in the file these values read IF_Freq=8867, MaxOrderRX=15,
// MaxOrderTX=7, GapMode=0 and Gap=3.
const TMapSettings DefaultSettings{};

TEST(WriteBandsMap, NewFileHoldsMainThenBandsInKeyOrder) {
    const TTempFolder folder;
    const std::string path = folder.Path("two.ifm");
    WriteBandsMap(path, MapOf(DefaultSettings, {Band("160", true, 1800, 2000, trLOminusRF),
                                                Band("All", false, 1800, 30000, trLOminusRF)}));
    // The whole text is compared, so key order, CRLF ends and the blank line before each new
    // section are all fixed. A ticked band is written as -1, an unticked one as 0, and sections
    // are numbered from 1.
    EXPECT_EQ(ReadBytes(path), "[Main]\r\nIF_Freq=8867\r\nMaxOrderRX=15\r\nMaxOrderTX=7\r\n"
                               "GapMode=0\r\nGap=3\r\nCount=2\r\n"
                               "\r\n[Band_1]\r\nName=160\r\nFMin=1800\r\nFMax=2000\r\n"
                               "Selected=-1\r\nTransform=1\r\n"
                               "\r\n[Band_2]\r\nName=All\r\nFMin=1800\r\nFMax=30000\r\n"
                               "Selected=0\r\nTransform=1\r\n");
}

struct TRoundTripCase {
    const char* Name;
    TBandMap Map;
};

// gtest finds this by argument type and shows the case's name; without it a failure would dump the
// bytes of the struct.
void PrintTo(const TRoundTripCase& c, std::ostream* out) {
    *out << c.Name;
}

class BandsMapRoundTrip : public ::testing::TestWithParam<TRoundTripCase> {};

TEST_P(BandsMapRoundTrip, LoadGivesWhatWasSaved) {
    const TTempFolder folder;
    const std::string path = folder.Path("map.ifm");
    WriteBandsMap(path, GetParam().Map);
    // The map read back owns a new curve object, so this equality holds only if filters are
    // compared by their contents and not by pointer.
    EXPECT_EQ(ReadBandsMap(path), GetParam().Map);
}

constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();

// UncheckedValues shows that the file layer does not judge plain numbers: negative orders, FMin 5
// above FMax -5, transform 7 and both 32-bit extremes must come back as they were. Its last name
// contains "=" and brackets, which must not be taken for a key or a section. Filters mixes a
// curve, a model with an empty name and a band without a filter, so a filter must not spread to
// its neighbour.
INSTANTIATE_TEST_SUITE_P(
    Maps, BandsMapRoundTrip,
    ::testing::Values(
        TRoundTripCase{"BuiltInPlan", MapOf(DefaultSettings, BuiltInPlan())},
        TRoundTripCase{"EmptyPlan", MapOf({"10700", 20, 9, gmKHz, "50"}, {})},
        TRoundTripCase{"UncheckedValues",
                       MapOf({"88a67", 99, -3, -1, ""},
                             {Band("", false, Lowest, Highest, 0), Band("Band_7", true, 5, -5, 7),
                              Band("B\xC3\xA4nd \xE2\x82\xAC=1 [x]", true, 0, 0, trRFplusLO)})},
        TRoundTripCase{"Targets",
                       WithTargets(MapOf(DefaultSettings, BuiltInPlan()), {80.25, -50, -300})},
        TRoundTripCase{"Filters",
                       MapOf(DefaultSettings,
                             {Filtered(Band("40", true, 7000, 7200, trLOminusRF), CurveFilter()),
                              Filtered(Band("20", true, 14000, 14350, trRFminusLO),
                                       {TButterworthModel{5, 13500.5, 14800}, ""}),
                              Band("none", true, 1800, 2000, trLOminusRF)})},
        TRoundTripCase{"OneTargetMoved",
                       WithTargets(MapOf(DefaultSettings, {}), {70, -60, -89.9})}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ReadBandsMap, MissingFileGivesDefaultsAndNoBands) {
    const TTempFolder folder;
    // An absent file is no error, unlike an existing empty one, which is refused as not a band
    // map.
    EXPECT_EQ(ReadBandsMap(folder.Path("typed-name.ifm")), MapOf(DefaultSettings, {}));
}

// Without its settings section a file is some other text (a README read as a map scored as a
// perfect plan); with it, missing keys keep their defaults.
class NotABandMap : public ::testing::TestWithParam<std::string> {};

// Run twice, on a text in memory and on a real file, because the message must carry the given name
// in the first case and the full path in the second.
TEST_P(NotABandMap, IsRefusedNamingTheFile) {
    EXPECT_EQ(MessageOf([] { FromText(GetParam()); }), "map.ifm is not a band map");
    const TTempFolder folder;
    const std::string path = folder.Path("other.txt");
    WriteBytes(path, GetParam());
    EXPECT_EQ(MessageOf([&] { ReadBandsMap(path); }), path + " is not a band map");
}

// The second text has a valid band section but no [Main], so bands alone do not make a map. The
// binary case passes its length of 16, since its zero bytes would otherwise cut it short.
INSTANTIATE_TEST_SUITE_P(Texts, NotABandMap,
                         ::testing::Values("", "[Band_1]\r\nName=160\r\nFMin=1800\r\n",
                                           "# Tarnwick\n\nCount=3\n",
                                           std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                                           "[Mixer]\nRows=1\nCols=1\nRow_0=3\n"));

TEST(ReadBandsMap, MainWithoutKeysGivesDefaultsAndNoBands) {
    // The lower-case header is enough to accept the text. Without Count there are no bands,
    // although a [Band_1] section is present.
    EXPECT_EQ(FromText("[main]\r\n[Band_1]\r\nName=160\r\n"), MapOf(DefaultSettings, {}));
}

// Count decides how many bands there are, not the sections found: Count=3 with only [Band_1] gives
// three bands, the last two unticked, with zeros and their section's name.
TEST(ReadBandsMap, AbsentBandSectionsGiveEmptyBandsNamedAfterThem) {
    const TBandMap map = FromText("[Main]\nCount=3\n[Band_1]\nName=160\nFMin=1800\nFMax=2000\n"
                                  "Selected=-1\nTransform=1\n");
    EXPECT_EQ(map.Bands, (TBands{Band("160", true, 1800, 2000, 1), Band("Band_2", false, 0, 0, 0),
                                 Band("Band_3", false, 0, 0, 0)}));
}

// A name that is present but empty must survive a save and load, so the fallback to the section's
// name depends on the key being absent, not on its value being empty.
TEST(ReadBandsMap, EmptyNameStaysEmptyOnlyAbsentNameIsTheSections) {
    const TBandMap map =
        FromText("[Main]\r\nCount=2\r\n[Band_1]\r\nName=\r\n[Band_2]\r\nFMin=1\r\n");
    ASSERT_EQ(map.Bands.size(), 2u);
    EXPECT_EQ(map.Bands[0].Name, "");
    EXPECT_EQ(map.Bands[1].Name, "Band_2");
}

TEST(ReadBandsMap, NamesAndKeysMatchWithoutCaseAndBlanks) {
    // Section and key names differ in case from what the writer uses, and blanks surround keys and
    // values; the blanks must not become part of "10700" or "20".
    const TBandMap map = FromText("[MAIN]\nif_freq = 10700 \ncount=1\n[band_1]\n name = 20 \n");
    EXPECT_EQ(map.Settings.IFFreq, "10700");
    ASSERT_EQ(map.Bands.size(), 1u);
    EXPECT_EQ(map.Bands[0].Name, "20");
}

TEST(ReadBandsMap, IfAndGapTextsAreNotParsed) {
    // Both are kept as text, so blanks and units inside are no error. An empty Gap stays empty and
    // does not fall back to the default.
    const TBandMap map = FromText("[Main]\r\nIF_Freq=8 867 kHz\r\nGap=\r\n");
    EXPECT_EQ(map.Settings.IFFreq, "8 867 kHz");
    EXPECT_EQ(map.Settings.Gap, "");
}

// The limit itself must still load; with no band sections in the text, the name of the last band
// shows that numbering runs up to the limit.
TEST(ReadBandsMap, LargestCountLoads) {
    const TBandMap map = FromText("[Main]\r\nCount=" + std::to_string(MaxMapBands) + "\r\n");
    ASSERT_EQ(map.Bands.size(), static_cast<std::size_t>(MaxMapBands));
    EXPECT_EQ(map.Bands.back().Name, "Band_" + std::to_string(MaxMapBands));
}

// Builds names from characters of several bytes, which the string constructor that repeats a
// single char cannot do.
std::string Repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

struct TNameLengthCase {
    const char* Name;
    std::string BandName;
    bool Loads;
};

void PrintTo(const TNameLengthCase& c, std::ostream* out) {
    *out << c.Name;
}

class NameLength : public ::testing::TestWithParam<TNameLengthCase> {};

// Names are counted as the window's boxes count them, so whatever loads can be edited whole.
TEST_P(NameLength, LongestNameLoadsOneMoreFailsNamingTheSection) {
    const std::string text = "[Main]\r\nCount=2\r\n[Band_1]\r\nName=160\r\n"
                             "[Band_2]\r\nName=" +
                             GetParam().BandName + "\r\nFMin=1800\r\n";
    // The name under test is in the second band, so a failure has to name Band_2 and not simply
    // the first section. A name that loads is compared in full, which rules out silent shortening.
    if (GetParam().Loads) {
        EXPECT_EQ(FromText(text).Bands.at(1).Name, GetParam().BandName);
        return;
    }
    EXPECT_EQ(MessageOf([&] { FromText(text); }),
              "Band name in section Band_2 is longer than 255 characters");
}

// The limit of 255 is neither in bytes nor in code points. 255 two-byte characters take 510 bytes
// and load, while 128 characters beyond the BMP count two each, 256 in all, and fail. An invalid
// byte counts as one, so 256 of them fail too.
INSTANTIATE_TEST_SUITE_P(
    Names, NameLength,
    ::testing::Values(TNameLengthCase{"Ascii255", std::string(255, 'x'), true},
                      TNameLengthCase{"Ascii256", std::string(256, 'x'), false},
                      TNameLengthCase{"TenMegabytes", std::string(10 << 20, 'x'), false},
                      TNameLengthCase{"TwoByteCharacters255", Repeated("\xC3\xA4", 255), true},
                      TNameLengthCase{"TwoByteCharacters256", Repeated("\xC3\xA4", 256), false},
                      TNameLengthCase{"BeyondTheBmpCountTwice", Repeated("\xF0\x9F\x93\xBB", 128),
                                      false},
                      TNameLengthCase{"InvalidBytesCountOne", Repeated("\xFF", 256), false}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TSelectedCase {
    const char* Name;
    std::string Line; // the Selected line of Band_1, "" for none
    bool Ticked;
};

void PrintTo(const TSelectedCase& c, std::ostream* out) {
    *out << c.Name;
}

class SelectedValue : public ::testing::TestWithParam<TSelectedCase> {};

// The line is added to an otherwise empty Band_1, so "" tests the default for an absent key.
TEST_P(SelectedValue, GivesTheTick) {
    const TBandMap map = FromText("[Main]\r\nCount=1\r\n[Band_1]\r\n" + GetParam().Line);
    ASSERT_EQ(map.Bands.size(), 1u);
    EXPECT_EQ(map.Bands[0].Selected, GetParam().Ticked);
}

// Any of the numbers other than 0 ticks the band, though the writer itself only produces -1 and 0.
// The words are accepted in any mix of case.
INSTANTIATE_TEST_SUITE_P(Texts, SelectedValue,
                         ::testing::Values(TSelectedCase{"MinusOne", "Selected=-1\r\n", true},
                                           TSelectedCase{"One", "Selected=1\r\n", true},
                                           TSelectedCase{"OtherNumber", "Selected=42\r\n", true},
                                           TSelectedCase{"True", "Selected=True\r\n", true},
                                           TSelectedCase{"TRUE", "Selected=TRUE\r\n", true},
                                           TSelectedCase{"tRuE", "Selected=tRuE\r\n", true},
                                           TSelectedCase{"Zero", "Selected=0\r\n", false},
                                           TSelectedCase{"False", "Selected=False\r\n", false},
                                           TSelectedCase{"fALSE", "Selected=fALSE\r\n", false},
                                           TSelectedCase{"Absent", "", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TFailureCase {
    const char* Name;
    std::string Text;
    std::string Message;
};

void PrintTo(const TFailureCase& c, std::ostream* out) {
    *out << c.Name;
}

class BadMap : public ::testing::TestWithParam<TFailureCase> {};

// The full message is compared because it quotes the offending text, and for filters and targets
// also names the section and key.
TEST_P(BadMap, FailsWithTheSystemsMessage) {
    EXPECT_EQ(MessageOf([] { FromText(GetParam().Text); }), GetParam().Message);
}

// Count is parsed before its range is checked: 4294967296 is 2^32 and does not fit 32 bits, so it
// is no valid integer, while 2147483647 fits and fails the range check. Present but empty numbers
// fail; only absent ones get defaults. LaterBand shows that the absent Band_1 and Band_2 do not
// stop the reader before the bad value in Band_3. The two edge cases share one rule but blame
// different keys: an edge of 0 is FilterLo's fault, 2 before 1 is FilterHi's.
INSTANTIATE_TEST_SUITE_P(
    Values, BadMap,
    ::testing::Values(
        TFailureCase{"MaxOrderRX", "[Main]\nMaxOrderRX=abc\n",
                     "'abc' is not a valid integer value"},
        TFailureCase{"MaxOrderTX", "[Main]\nMaxOrderTX=7.5\n",
                     "'7.5' is not a valid integer value"},
        TFailureCase{"GapMode", "[Main]\nGapMode=%\n", "'%' is not a valid integer value"},
        TFailureCase{"CountEmpty", "[Main]\nCount=\n", "'' is not a valid integer value"},
        TFailureCase{"CountBeyond32Bits", "[Main]\nCount=4294967296\n",
                     "'4294967296' is not a valid integer value"},
        TFailureCase{"CountNegative", "[Main]\nCount=-1\n", "Range check error"},
        TFailureCase{"CountTooLarge", "[Main]\nCount=100001\n", "Range check error"},
        TFailureCase{"CountHuge", "[Main]\nCount=2147483647\n", "Range check error"},
        TFailureCase{"FMin", "[Main]\nCount=1\n[Band_1]\nFMin=1,8\n",
                     "'1,8' is not a valid integer value"},
        TFailureCase{"FMax", "[Main]\nCount=1\n[Band_1]\nFMax=2 MHz\n",
                     "'2 MHz' is not a valid integer value"},
        TFailureCase{"Transform", "[Main]\nCount=1\n[Band_1]\nTransform=LO-RF\n",
                     "'LO-RF' is not a valid integer value"},
        TFailureCase{"SelectedYes", "[Main]\nCount=1\n[Band_1]\nSelected=yes\n",
                     "'yes' is not a valid boolean value"},
        TFailureCase{"SelectedEmpty", "[Main]\nCount=1\n[Band_1]\nSelected=\n",
                     "'' is not a valid boolean value"},
        TFailureCase{"LaterBand", "[Main]\nCount=3\n[Band_3]\nFMin=x\n",
                     "'x' is not a valid integer value"},
        TFailureCase{"FilterCurveNoPair", "[Main]\nCount=1\n[Band_1]\nFilterCurve=7000:1;7100\n",
                     "[Band_1] FilterCurve: '7100' is not kHz:dB"},
        TFailureCase{"FilterCurveFalling", "[Main]\nCount=1\n[Band_1]\nFilterCurve=7100:1;7000:2\n",
                     "[Band_1] FilterCurve: A filter curve's frequencies must rise: 7000 kHz "
                     "follows 7100 kHz"},
        TFailureCase{
            "FilterModelWithoutEdges", "[Main]\nCount=1\n[Band_1]\nFilterPoles=3\n",
            "[Band_1] FilterLo: missing; a model needs FilterPoles, FilterLo and FilterHi"},
        TFailureCase{"FilterTooManyPoles",
                     "[Main]\nCount=1\n[Band_1]\nFilterPoles=21\nFilterLo=1\nFilterHi=2\n",
                     "[Band_1] FilterPoles: A Butterworth model has 1..20 poles, not 21"},
        TFailureCase{
            "FilterLoNotPositive",
            "[Main]\nCount=1\n[Band_1]\nFilterPoles=3\nFilterLo=0\nFilterHi=2\n",
            "[Band_1] FilterLo: A Butterworth model's edges must be 0 < F1 < F2 kHz, not 0 "
            "and 2"},
        TFailureCase{
            "FilterHiNotAboveLo",
            "[Main]\nCount=1\n[Band_1]\nFilterPoles=3\nFilterLo=2\nFilterHi=1\n",
            "[Band_1] FilterHi: A Butterworth model's edges must be 0 < F1 < F2 kHz, not 2 "
            "and 1"},
        TFailureCase{"TargetNotANumber", "[Main]\n[Targets]\nRejection=lots\n",
                     "[Targets] Rejection: 'lots' is not a valid floating point value"},
        TFailureCase{"TargetEmpty", "[Main]\n[Targets]\nEmissionLimit=\n",
                     "[Targets] EmissionLimit: '' is not a valid floating point value"},
        TFailureCase{"TargetOutOfRange", "[Main]\n[Targets]\nWantedLevel=1e300\n",
                     "[Targets] WantedLevel: '1e300' is not in -300..300"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ReadBandsMap, TargetsMissingOrPartlyGivenKeepTheirDefaults) {
    EXPECT_EQ(FromText("[Main]\n").Targets, TTargets{});
    // Each target falls back on its own: only the middle one is given, so 70 and -90 stay.
    EXPECT_EQ(FromText("[Main]\n[Targets]\nEmissionLimit=-40.5\n").Targets,
              (TTargets{70, -40.5, -90}));
}

// A map that does not use the targets is written as it always was: no section, and an old one
// at the defaults goes.
// A map whose bands have no filter is written as it always was; a filter taken away takes its
// keys with it.
TEST(WriteBandsMap, FilterKeysOnlyForABandWithAFilter) {
    const TTempFolder folder;
    const std::string path = folder.Path("map.ifm");
    const TBandMap plain = MapOf(DefaultSettings, {Band("40", true, 7000, 7200, trLOminusRF)});
    WriteBandsMap(path, plain);
    const std::string before = ReadBytes(path);
    // Searching for the bare word covers every filter key at once, since they all begin with it.
    EXPECT_EQ(before.find("Filter"), std::string::npos);
    TBandMap filtered = plain;
    filtered.Bands[0].Filter = CurveFilter();
    WriteBandsMap(path, filtered);
    // A curve is one line of kHz:dB pairs joined by semicolons, and its name follows in a key of
    // its own.
    EXPECT_NE(ReadBytes(path).find("FilterCurve=6999.5:40;7100:1.25;7300.25:38\r\n"
                                   "FilterName=preselector 40m.s2p\r\n"),
              std::string::npos);
    // Saving over the filtered map must give the first file byte for byte, so old filter keys have
    // to be removed and not just left unwritten; otherwise the next load would bring the filter
    // back.
    WriteBandsMap(path, plain);
    EXPECT_EQ(ReadBytes(path), before);
}

TEST(WriteBandsMap, TargetsAtTheirDefaultsWriteNoSection) {
    const TTempFolder folder;
    const std::string path = folder.Path("map.ifm");
    const TBandMap plain = MapOf(DefaultSettings, BuiltInPlan());
    WriteBandsMap(path, plain);
    const std::string before = ReadBytes(path);
    EXPECT_EQ(before.find("[Targets]"), std::string::npos);
    // Only Rejection leaves its default of 70, yet all three targets are written.
    WriteBandsMap(path, WithTargets(plain, {75, -60, -90}));
    EXPECT_NE(ReadBytes(path).find("[Targets]\r\nRejection=75\r\nEmissionLimit=-60\r\n"
                                   "WantedLevel=-90\r\n"),
              std::string::npos);
    // Back at the defaults, the section from the previous save must go, or a load would still find
    // 75.
    WriteBandsMap(path, plain);
    EXPECT_EQ(ReadBytes(path), before);
}

// Saving merges into the existing file. Sections beyond the new count stay as dead text, and
// Count=5 is what keeps the reader from loading Band_6 to Band_8.
TEST(WriteBandsMap, FewerBandsOverMoreLeaveTheOldSectionsButLoadFewer) {
    const TTempFolder folder;
    const std::string path = folder.Path("map.ifm");
    TBands eight = BuiltInPlan();
    eight.resize(8);
    WriteBandsMap(path, MapOf(DefaultSettings, eight));
    const TBands five(eight.begin(), eight.begin() + 5);
    WriteBandsMap(path, MapOf(DefaultSettings, five));

    const std::string text = ReadBytes(path);
    for (const char* kept : {"[Band_6]\r\nName=17\r\n", "[Band_7]\r\nName=15\r\n",
                             "[Band_8]\r\nName=12\r\n", "Count=5\r\n"})
        EXPECT_NE(text.find(kept), std::string::npos) << kept;
    EXPECT_EQ(ReadBandsMap(path).Bands, five);
}

TEST(WriteBandsMap, KeepsEverythingElseInTheFile) {
    const TTempFolder folder;
    const std::string path = folder.Path("map.ifm");
    WriteBytes(path, "; my notes\n[main]\nif_freq=1\nOwner=me\n[Extra]\nx=1\n");
    WriteBandsMap(path, MapOf(DefaultSettings, {}));
    // Existing keys are changed in place and keep their spelling and position, so [main] and
    // if_freq stay in lower case. Missing keys go to the end of their own section, before [Extra];
    // the comment and the foreign key Owner survive, and all line ends become CRLF.
    EXPECT_EQ(ReadBytes(path), "; my notes\r\n[main]\r\nif_freq=8867\r\nOwner=me\r\n"
                               "MaxOrderRX=15\r\nMaxOrderTX=7\r\nGapMode=0\r\nGap=3\r\nCount=0\r\n"
                               "[Extra]\r\nx=1\r\n");
}

TEST(WriteBandsMap, MissingFolderFailsWithTheFileName) {
    const TTempFolder folder;
    // The folder "gone" is never made, so the save itself has to fail.
    const std::string path = folder.Path("gone/map.ifm");
    EXPECT_EQ(MessageOf([&] { WriteBandsMap(path, MapOf(DefaultSettings, BuiltInPlan())); }),
              "Unable to write to " + path);
}

TEST(WriteBandsMap, FolderInTheWayFailsWithTheFileName) {
    const TTempFolder folder;
    const std::string path = folder.Path("map.ifm");
    std::filesystem::create_directory(path);
    EXPECT_EQ(MessageOf([&] { WriteBandsMap(path, MapOf(DefaultSettings, BuiltInPlan())); }),
              "Unable to write to " + path);
    // The failed save must not have removed the folder to make way for its file.
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(WriteBandsMap, FailedSaveLeavesThePreviousFileWhole) {
    const TTempFolder folder;
    const std::string path = folder.Path("map.ifm");
    WriteBandsMap(path, MapOf(DefaultSettings, {}));
    const std::string before = ReadBytes(path);
    {
        // Ten bytes more than the old file leaves room to write the map without bands again, but
        // not the built-in plan, so the save breaks off part way and not at the first byte.
        const TFileSizeLimit fullDisk(before.size() + 10);
        EXPECT_EQ(MessageOf([&] { WriteBandsMap(path, MapOf(DefaultSettings, BuiltInPlan())); }),
                  "Unable to write to " + path);
    }
    // Byte equality shows that the old file was neither cut nor partly overwritten.
    EXPECT_EQ(ReadBytes(path), before);
}

struct TPathCase {
    const char* Name;
    const char* Folder;
    const char* Path;
};

void PrintTo(const TPathCase& c, std::ostream* out) {
    *out << c.Name;
}

class DefaultMapPathOf : public ::testing::TestWithParam<TPathCase> {};

TEST_P(DefaultMapPathOf, Folder) {
    EXPECT_EQ(DefaultMapPath(GetParam().Folder), GetParam().Path);
}

// A separator is added only where one is missing, so "/" does not give "//default.ifm". An empty
// folder gets none, since "/default.ifm" would point to the root and not to the current folder.
INSTANTIATE_TEST_SUITE_P(
    Folders, DefaultMapPathOf,
    ::testing::Values(TPathCase{"WithSeparator", "/opt/tarnwick/", "/opt/tarnwick/default.ifm"},
                      TPathCase{"WithoutSeparator", "/opt/tarnwick", "/opt/tarnwick/default.ifm"},
                      TPathCase{"Root", "/", "/default.ifm"},
                      TPathCase{"Empty", "", "default.ifm"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace tarnwick
