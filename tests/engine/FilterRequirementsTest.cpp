/*
 * Tests the path from a band plan and a mixer table to the filters each band needs.
 * FindFilterRequirements lists the unwanted responses and emissions with their ranges, levels,
 * required rejection and poles; the tests compare these with hand-worked figures and with the spur
 * list. Later tests take such a list on to masks and filter verdicts, check PolesFor by itself,
 * and hold the scores used in sweeps to the full calculation. Band edges are in kHz and the
 * frequencies of entries in MHz, so the IF is given in both units and the two must agree unless a
 * test varies one on purpose.
 */
#include "engine/FilterRequirements.h"
#include "PublishedTable.h"
#include "engine/Error.h"
#include "engine/FilterMask.h"
#include "engine/FilterPoles.h"
#include "engine/RequirementRule.h"
#include "engine/SpurSearch.h"
#include "storage/BuiltInPlan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace tarnwick {
namespace {

using testing::PublishedMixer;

// Works on its own copy of the plan, so one plan can be limited in several ways.
TBands LimitedBands(TBands bands, std::int32_t ifKHz, std::int32_t gap, std::int32_t gapMode) {
    UpdateBandLimits(bands, ifKHz, gap, gapMode);
    return bands;
}

// With the default gap of 0 the guard range equals the band, which keeps the hand-worked passbands
// simple.
TBands OneBand(std::int32_t fMin, std::int32_t fMax, std::int32_t transform, std::int32_t ifKHz,
               std::int32_t gapKHz = 0) {
    TBands bands;
    AddBand(bands, "B", true, fMin, fMax, transform);
    return LimitedBands(bands, ifKHz, gapKHz, gmKHz);
}

// Settings store the mixer's address, so the mixer must outlive them. A null mixer means that
// frequencies are found without levels.
TRequirementSettings SettingsAt(double ifMHz, const TMixer* mixer = nullptr) {
    TRequirementSettings settings;
    settings.IFMHz = ifMHz;
    settings.Mixer = mixer;
    return settings;
}

// Entries are identified by m * RF + n * LO = k * IF, with k = 0 for emissions. The pointer leads
// into found.Entries and holds as long as that list lives unchanged; null means no such entry.
const TResponse* Find(const TFilterRequirements& found, bool rx, std::int32_t m, std::int32_t n,
                      std::int32_t k = 0) {
    const auto it = std::find_if(found.Entries.begin(), found.Entries.end(), [&](const auto& r) {
        return r.IsRX == rx && r.HarmSig == m && r.HarmLO == n && r.Sign == k;
    });
    return it == found.Entries.end() ? nullptr : &*it;
}

struct TNamedResponse {
    std::int32_t Transform;
    std::int32_t FMin;
    std::int32_t FMax;
    TResponseKind Kind;
    std::int32_t M;
    std::int32_t N;
    std::int32_t K;
    double Lo; // MHz at IF 8.867 MHz
    double Hi;
};

class NamedResponses : public ::testing::TestWithParam<TNamedResponse> {};

// The image, half-IF and IF responses of each scheme, worked out from their formulas by hand.
TEST_P(NamedResponses, SitWhereTheirFormulasPutThem) {
    const TNamedResponse& c = GetParam();
    const TFilterRequirements found =
        FindFilterRequirements(OneBand(c.FMin, c.FMax, c.Transform, 8867), SettingsAt(8.867));
    const TResponse* r = Find(found, true, c.M, c.N, c.K);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Kind, c.Kind);
    EXPECT_DOUBLE_EQ(r->FreqLo, c.Lo);
    EXPECT_DOUBLE_EQ(r->FreqHi, c.Hi);
    EXPECT_FALSE(r->Level || r->Required || r->Poles) << "no table, no levels";
}

// Each range follows from solving m * f + n * LO = k * IF over the band. For trLOminusRF at 7000
// kHz the LO is 15.867 MHz: the image is 15.867 + 8.867 = 24.734, the half-IF 15.867 - 4.4335 =
// 11.4335. Where f falls as the LO rises, as in 8.867 - LO for the second image, the band's upper
// edge gives the lower end: 8.867 - 5.483 = 3.384.
INSTANTIATE_TEST_SUITE_P(
    EachScheme, NamedResponses,
    ::testing::Values(
        // LO = t + IF: t + 2 IF, t + IF/2, IF
        TNamedResponse{trLOminusRF, 7000, 7200, TResponseKind::rkImage, 1, -1, 1, 24.734, 24.934},
        TNamedResponse{trLOminusRF, 7000, 7200, TResponseKind::rkHalfIF, 2, -2, -1, 11.4335,
                       11.6335},
        TNamedResponse{trLOminusRF, 7000, 7200, TResponseKind::rkIF, 1, 0, 1, 8.867, 8.867},
        // LO = t - IF: 2 IF - t (t - 2 IF lies below 0 here), t - IF/2, IF
        TNamedResponse{trRFminusLO, 14000, 14350, TResponseKind::rkImage, 1, 1, 1, 3.384, 3.734},
        TNamedResponse{trRFminusLO, 14000, 14350, TResponseKind::rkHalfIF, 2, -2, 1, 9.5665,
                       9.9165},
        TNamedResponse{trRFminusLO, 14000, 14350, TResponseKind::rkIF, 1, 0, 1, 8.867, 8.867},
        // LO = IF - t: 2 IF - t, IF/2, IF
        TNamedResponse{trRFplusLO, 1800, 2000, TResponseKind::rkImage, 1, -1, 1, 15.734, 15.934},
        TNamedResponse{trRFplusLO, 1800, 2000, TResponseKind::rkHalfIF, 2, 0, 1, 4.4335, 4.4335},
        TNamedResponse{trRFplusLO, 1800, 2000, TResponseKind::rkIF, 1, 0, 1, 8.867, 8.867}));

TEST(FilterRequirements, ImageOfTheBuiltInFortyMetreBand) {
    const TFilterRequirements found =
        FindFilterRequirements(LimitedBands(BuiltInPlan(), 8867, 3, gmPercent), SettingsAt(8.867));
    const auto forty = std::find_if(found.Entries.begin(), found.Entries.end(), [](const auto& r) {
        return r.Band == 2 && r.Kind == TResponseKind::rkImage;
    });
    ASSERT_NE(forty, found.Entries.end());
    // The image spans the band's own 7.0..7.2 MHz moved up by 2 IF; the 3 percent guard does not
    // widen it.
    EXPECT_DOUBLE_EQ(forty->FreqLo, 24.734);
    EXPECT_DOUBLE_EQ(forty->FreqHi, 24.934);
    EXPECT_FALSE(forty->InBand);
    EXPECT_EQ(ResponseProduct(*forty), "RF-LO=IF");
}

TEST(FilterRequirements, WantedConversionIsNeverAResponse) {
    for (const std::int32_t transform : {trLOminusRF, trRFminusLO, trRFplusLO}) {
        const TFilterRequirements found =
            FindFilterRequirements(OneBand(1800, 2000, transform, 8867), SettingsAt(8.867));
        for (const TResponse& r : found.Entries)
            EXPECT_FALSE(r.IsRX && r.HarmSig == 1 && std::abs(r.HarmLO) == 1 && r.FreqLo <= 2.0 &&
                         r.FreqHi >= 1.8 && r.FreqHi - r.FreqLo == 2.0 - 1.8)
                << "scheme " << transform << ": " << ResponseProduct(r);
    }
}

using TProductKey = std::tuple<std::int32_t, std::int32_t, std::int32_t>; // band, m, n

struct TEmissionCase {
    TBands Bands;
    std::int32_t IFKHz;
    TSpurView View;
};

// The emissions that meet a band's guard range are the transmit products of the spur list.
TEST(FilterRequirements, InBandEmissionsAreTheSpurListsTransmitProducts) {
    // An inverted band and a very low one are added, so that the two searches must also agree on
    // unusual bands.
    TBands mixed = BuiltInPlan();
    AddBand(mixed, "inverted", true, 5400, 5300, trRFplusLO);
    AddBand(mixed, "low", true, 600, 700, trRFminusLO);
    const TEmissionCase cases[] = {
        {LimitedBands(BuiltInPlan(), 8867, 3, gmPercent), 8867, TSpurView::svBoth},
        {LimitedBands(BuiltInPlan(), 1500, 50, gmKHz), 1500, TSpurView::svTX},
        {LimitedBands(mixed, 500, 10, gmPercent), 500, TSpurView::svBoth},
        {LimitedBands(mixed, 9000, 0, gmKHz), 9000, TSpurView::svTX},
    };
    for (const TEmissionCase& c : cases) {
        TSpurs spurs;
        SearchSpurs(c.Bands, spurs, c.IFKHz / 1000.0, 15, 9, c.View);
        // Multisets keep repeats, so a product listed twice on one side and once on the other
        // counts as a difference.
        std::multiset<TProductKey> products;
        for (const TSpur& s : spurs)
            if (s.IsTX)
                products.insert({s.Band, s.HarmSig, s.HarmLO});
        TRequirementSettings settings = SettingsAt(c.IFKHz / 1000.0);
        // The order limit repeats the 9 passed to SearchSpurs; with different limits the lists
        // could not match.
        settings.MaxOrderTX = 9;
        // Listing the receive side or not must leave the emissions unchanged.
        settings.ListRX = c.View != TSpurView::svTX;
        const TFilterRequirements found = FindFilterRequirements(c.Bands, settings);
        std::multiset<TProductKey> inBand;
        for (const TResponse& r : found.Entries)
            if (!r.IsRX && r.InBand)
                inBand.insert({r.Band, r.HarmSig, r.HarmLO});
        // Two empty lists would agree as well, so the comparison has to have something in it.
        EXPECT_FALSE(products.empty()) << "IF " << c.IFKHz;
        std::vector<TProductKey> onlyOne;
        // Leaves the products found on one side alone, which the failure message then names. The
        // ranges must be sorted, as multisets are.
        std::set_symmetric_difference(inBand.begin(), inBand.end(), products.begin(),
                                      products.end(), std::back_inserter(onlyOne));
        EXPECT_TRUE(onlyOne.empty())
            << "IF " << c.IFKHz << ": " << ::testing::PrintToString(onlyOne);
    }
}

// One band with the published 4 x 4 table, worked out by hand: 40 m, "IF = LO - RF", IF 300 kHz,
// no gap (passband 7.0..7.2 MHz), wanted level -30 dBm against the table's 0 dBm.
class OneBandByHand : public ::testing::Test {
  protected:
    OneBandByHand() {
        // The wanted level must be set before the search, which reads it from Settings.
        Settings.Targets.WantedLevel = -30;
        Found = FindFilterRequirements(Bands, Settings);
    }

    TMixer Mixer = PublishedMixer();
    TBands Bands = OneBand(7000, 7200, trLOminusRF, 300);
    TRequirementSettings Settings = SettingsAt(0.3, &Mixer);
    TFilterRequirements Found;
};

struct TExpectedNeed {
    bool RX;
    std::int32_t M;
    std::int32_t N;
    std::int32_t K;
    double Level;
    double Required;
    std::optional<std::int64_t> Poles; // none: in band
};

// A receive entry of order M needs 70 + Level / M dB, because each dB of filter loss lowers its
// product by M dB: 70 - 85 / 2 = 27.5 for the half-IF. An emission needs 60 + Level. Poles are
// counted at the range's end nearest the passband. For the image that is 7.6 MHz, where x = (7.6 *
// 7.6 - 7.0 * 7.2) / (7.6 * 0.2), about 4.84: five poles give 68.5 dB, so six are needed.
TEST_F(OneBandByHand, LevelsRequirementsAndPoles) {
    const TExpectedNeed expected[] = {
        {true, 1, -1, 1, 0, 70, 6},       // image 7.6..7.8: -R(1,1), the whole target
        {true, 1, 0, 1, -30, 40, 1},      // IF 0.3: -R(1,0)
        {true, 2, -2, -1, -85, 27.5, {}}, // half-IF 7.15..7.35 meets the passband
        {true, 3, -3, 1, -135, 25, 3},    // 7.4..7.6: -R(3,3) + 2 (-30), 70 - 135 / 3
        {true, 3, -3, -1, -135, 25, {}},  // 7.2..7.4 touches the passband's upper edge
        {true, 2, -1, -1, -92, 24, 1},    // 2*RF-LO=-IF: 3.5..3.6, -62 - 30
        {true, 4, -4, 1, -100, 0, 0},     // beyond the table: the floor, nothing required
        {false, 0, 1, 0, -24, 36, 7},     // the LO leaking out, 7.3..7.5: -R(0,1), -24 + 60
        {false, 1, 1, 0, 0, 60, 5},       // the other sideband 7.6..7.8
        {false, 0, 2, 0, -100, 0, 0},     // 2*LO: R(0,2) not given
    };
    for (const TExpectedNeed& e : expected) {
        const TResponse* r = Find(Found, e.RX, e.M, e.N, e.K);
        ASSERT_NE(r, nullptr) << e.M << ", " << e.N << ", " << e.K;
        EXPECT_DOUBLE_EQ(*r->Level, e.Level) << ResponseProduct(*r);
        EXPECT_DOUBLE_EQ(*r->Required, e.Required) << ResponseProduct(*r);
        EXPECT_EQ(r->Poles, e.Poles) << ResponseProduct(*r);
        // A missing pole count has one meaning here: the entry meets the passband, where no number
        // of poles helps.
        EXPECT_EQ(r->PolesInBand, !e.Poles) << ResponseProduct(*r);
        // Only the cells the table does not give stand at its floor.
        EXPECT_EQ(r->LevelIsFloor, e.Level == Mixer.Floor) << ResponseProduct(*r);
    }
}

TEST_F(OneBandByHand, BandFiguresAreTheWorstEntries) {
    ASSERT_EQ(Found.Bands.size(), 1u);
    const TBandFilterNeeds& needs = Found.Bands[0];
    EXPECT_TRUE(needs.Rx.InBand);
    EXPECT_FALSE(needs.Rx.Poles);
    // A side with an entry in band has no pole count and stands as 100 in sums, so that it can
    // still be compared.
    EXPECT_EQ(needs.Rx.Counted(), 100);
    ASSERT_TRUE(needs.Rx.Worst);
    EXPECT_TRUE(Found.Entries[*needs.Rx.Worst].PolesInBand);
    ASSERT_TRUE(needs.Tx.Poles);
    ASSERT_TRUE(needs.Tx.Worst);
    // Worst indexes the whole Entries list, not a list of one side.
    const TResponse& worst = Found.Entries[*needs.Tx.Worst];
    EXPECT_EQ(*needs.Tx.Poles, *worst.Poles);
    for (const TResponse& r : Found.Entries) {
        if (!r.IsRX) {
            EXPECT_LE(r.Poles.value_or(0), *needs.Tx.Poles) << ResponseProduct(r);
        }
    }
}

TEST_F(OneBandByHand, MaskHoldsTheLargestRequirementOutsideThePassband) {
    // The mask must come out sorted, without overlaps or zero requirements, and clear of the
    // passband 7.0..7.2 MHz. Neighbouring intervals may share an end.
    const TMask mask = BandMask(Found, Bands, 0, true);
    ASSERT_FALSE(mask.empty());
    for (std::size_t i = 0; i < mask.size(); ++i) {
        EXPECT_LE(mask[i].Lo, mask[i].Hi);
        EXPECT_GT(mask[i].Required, 0);
        EXPECT_TRUE(mask[i].Hi <= 7.0 || mask[i].Lo >= 7.2) << mask[i].Lo;
        if (i > 0) {
            EXPECT_LE(mask[i - 1].Hi, mask[i].Lo);
        }
    }
    // The image's 70 dB holds from 7.6 MHz, higher than any other entry there.
    const auto image =
        std::find_if(mask.begin(), mask.end(), [](const TMaskInterval& m) { return m.Lo == 7.6; });
    ASSERT_NE(image, mask.end());
    EXPECT_DOUBLE_EQ(image->Required, 70);
}

struct TPassbandCase {
    const char* Name;
    double EdgeLoss; // at 7.2 MHz; 1 dB at 7.0 MHz
    bool MissesBand;
};

// Takes its parameter through WithParamInterface, since the fixture already brings the Test base
// class and TestWithParam would add a second.
class OneBandWithAFilter : public OneBandByHand,
                           public ::testing::WithParamInterface<TPassbandCase> {};

// A curve that passes the band with 1 dB at its lower edge and EdgeLoss at its upper edge, 80 dB
// a megahertz away: the verdict says it misses the band when it loses more than 20 dB on it, and
// every rejection is measured from that greatest loss.
TEST_P(OneBandWithAFilter, MissesTheBandAboveTwentyDBOnIt) {
    const double edge = GetParam().EdgeLoss;
    Bands[0].Filter = TBandFilter{
        std::make_shared<const TFilterCurve>(std::vector<double>{6000, 7000, 7200, 8200},
                                             std::vector<double>{80, 1, edge, 80}),
        "c.csv"};
    // The fixture's own Found was made before the band had a filter, so the search has to run
    // again.
    const TFilterRequirements found = FindFilterRequirements(Bands, Settings);
    const TBandFilterNeeds& needs = found.Bands.at(0);
    ASSERT_TRUE(needs.PassbandLoss && needs.Verdict);
    EXPECT_EQ(*needs.PassbandLoss, (TPassbandLoss{1, edge}));
    EXPECT_EQ(needs.Verdict->MissesBand, GetParam().MissesBand);
    if (GetParam().MissesBand) {
        EXPECT_FALSE(needs.Verdict->Met);
        EXPECT_STREQ(VerdictText(*needs.Verdict), "misses band");
    }
    const TResponse* image = Find(found, true, 1, -1, 1); // 7.6..7.8 MHz
    ASSERT_TRUE(image && image->Rejection);
    // The image's least loss is at 7.6 MHz, 0.4 of the way from 7200 to 8200 kHz: edge + (80 -
    // edge) * 0.4. Less the band's greatest loss, which is edge, the second term remains; for an
    // edge of 20 dB that is 24.
    EXPECT_NEAR(*image->Rejection, (80 - edge) * 0.4, 1e-9);
}

// The limit itself still passes: 20 dB does not miss the band, 20.5 dB does.
INSTANTIATE_TEST_SUITE_P(ByHand, OneBandWithAFilter,
                         ::testing::Values(TPassbandCase{"Flat", 1, false},
                                           TPassbandCase{"TwentyDB", 20, false},
                                           TPassbandCase{"JustAboveTwentyDB", 20.5, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(FilterVerdict, InWords) {
    EXPECT_STREQ(VerdictText(TFilterVerdict{true, 2.5, 3}), "met");
    EXPECT_STREQ(VerdictText(TFilterVerdict{false, -2.5, 3}), "not met");
    // The last flag takes precedence in the wording: with it set, the text is no longer plain "not
    // met".
    EXPECT_STREQ(VerdictText(TFilterVerdict{false, 2.5, 3, true}), "misses band");
}

TFilterRequirements WithEntries(std::initializer_list<TResponse> entries) {
    TFilterRequirements found;
    found.Entries = entries;
    return found;
}

// Band keeps its default value, and the masks below are asked for band 0.
TResponse Entry(double lo, double hi, double required, bool rx = true) {
    TResponse r;
    r.IsRX = rx;
    r.FreqLo = lo;
    r.FreqHi = hi;
    r.Required = required;
    return r;
}

TEST(FilterMask, JoinsOverlapsAndKeepsSinglePoints) {
    const TBands bands = OneBand(20000, 21000, trLOminusRF, 8867); // passband 20..21 MHz
    const TFilterRequirements found = WithEntries({
        Entry(1, 3, 10),
        Entry(2, 4, 20),
        Entry(4, 4, 30), // a single frequency asking more than its neighbours
        Entry(5, 6, 20),
        Entry(6, 7, 20),   // touches the one before with the same requirement
        Entry(8, 9, 0),    // asks nothing
        Entry(20, 21, 60), // inside the passband
        Entry(30, 31, 40, false),
    });
    // Where entries overlap the larger requirement holds: 10 dB over 1..3 and 20 dB over 2..4
    // become 1..2 at 10 and 2..4 at 20. The single point at 4 survives as an interval of no width,
    // because joining it would lose its 30 dB or spread them. 5..6 and 6..7 ask the same and
    // become one. The entry asking 0 and the one inside the passband vanish, and the emission
    // shows up in the transmit mask alone.
    EXPECT_THAT(BandMask(found, bands, 0, true),
                ::testing::ElementsAre(TMaskInterval{1, 2, 10}, TMaskInterval{2, 4, 20},
                                       TMaskInterval{4, 4, 30}, TMaskInterval{5, 7, 20}));
    EXPECT_THAT(BandMask(found, bands, 0, false),
                ::testing::ElementsAre(TMaskInterval{30, 31, 40}));
}

struct TStraddleCase {
    const char* Name;
    double Lo;
    double Hi;
    std::vector<TMaskInterval> Mask;
};

class StraddlingEntry : public ::testing::TestWithParam<TStraddleCase> {};

// An entry that reaches into the passband (20..21 MHz) still asks its 15 dB outside it.
TEST_P(StraddlingEntry, AsksItsRejectionOutsideThePassband) {
    const TBands bands = OneBand(20000, 21000, trLOminusRF, 8867);
    const TFilterRequirements found = WithEntries({Entry(GetParam().Lo, GetParam().Hi, 15)});
    EXPECT_EQ(BandMask(found, bands, 0, true), GetParam().Mask);
    // Each part names the entry it came from; with a single entry that is 0, also for both halves
    // of a range cut in two.
    for (const TMaskPart& part : MaskParts(found, bands, 0, true))
        EXPECT_EQ(part.Entry, 0u);
}

// The passband is cut out of the range: 19.5..21.5 leaves 19.5..20 and 21..21.5. A range that
// merely ends on an edge stays whole, and one inside leaves nothing.
INSTANTIATE_TEST_SUITE_P(
    ByHand, StraddlingEntry,
    ::testing::Values(TStraddleCase{"AcrossTheLowerEdge", 19, 20.5, {{19, 20, 15}}},
                      TStraddleCase{"AcrossTheUpperEdge", 20.5, 22, {{21, 22, 15}}},
                      TStraddleCase{
                          "AcrossBothEdges", 19.5, 21.5, {{19.5, 20, 15}, {21, 21.5, 15}}},
                      TStraddleCase{"EndingOnAnEdge", 19, 20, {{19, 20, 15}}},
                      TStraddleCase{"Inside", 20.2, 20.8, {}},
                      TStraddleCase{"Outside", 22, 23, {{22, 23, 15}}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TPolesCase {
    double Required;
    double X;
    std::optional<std::int64_t> Poles;
};

class FilterPolesFor : public ::testing::TestWithParam<TPolesCase> {};

TEST_P(FilterPolesFor, IsTheLeastThatReaches) {
    const TPolesCase& c = GetParam();
    EXPECT_EQ(PolesFor(c.Required, c.X), c.Poles);
    // To be the least, the count must reach the requirement and one pole fewer must not. A count
    // of 1 is left out, having no smaller filter to compare with.
    if (c.Poles && *c.Poles > 1 && *c.Poles < 1000000) {
        EXPECT_GE(ButterworthLoss(c.X, *c.Poles), c.Required);
        EXPECT_LT(ButterworthLoss(c.X, *c.Poles - 1), c.Required);
    }
}

// At X = 1 the loss is about 3.01 dB for any number of poles, so 3 dB needs one pole and 10 dB
// cannot be reached. Below 1 more poles lose even less. The square of 1e300 is beyond a double,
// yet one pole must still be the answer. Just above the edge counts grow fast: 300 dB at 1.0001 is
// 300 / 0.00086855, rounded up to 345406.
INSTANTIATE_TEST_SUITE_P(Cases, FilterPolesFor,
                         ::testing::Values(TPolesCase{70, 4.842105263157895, 6},
                                           TPolesCase{1, 1.0, 1}, TPolesCase{3, 1.0, 1},
                                           TPolesCase{10, 1.0, std::nullopt},
                                           TPolesCase{10, 0.5, std::nullopt},
                                           TPolesCase{0.5, 1e300, 1},
                                           TPolesCase{300, 1.0001, 345406}));

TEST(FilterPoles, AreCountedHoweverManyRightBesideTheEdge) {
    // 1 + 0x1p-52 is the next double above 1, the closest X outside the edge. The count of about
    // 5.2e17 needs 64 bits, and its tolerance is wide because so small a distance carries few
    // digits.
    const std::optional<std::int64_t> poles = PolesFor(1000, 1 + 0x1p-52);
    ASSERT_TRUE(poles);
    EXPECT_NEAR(static_cast<double>(*poles), 5.18496e17, 1e13);
}

TEST(FilterPolesScore, IsTheSumOfTheBandFigures) {
    const TMixer mixer = PublishedMixer();
    // Guards and feasibility stay as set for 8867 kHz while the IF varies below; both ways of
    // scoring see the same plan.
    const TBands bands = LimitedBands(BuiltInPlan(), 8867, 3, gmPercent);
    for (const double ifMHz : {0.455, 5.5, 8.867, 10.7, 45.0}) {
        for (const auto& [rx, tx] : {std::pair{true, true}, {true, false}, {false, true}}) {
            TRequirementSettings settings = SettingsAt(ifMHz, &mixer);
            settings.ListRX = rx;
            settings.ListTX = tx;
            double sum = 0;
            // Looping over a member of the returned value keeps the whole result alive until the
            // loop ends.
            for (const TBandFilterNeeds& b : FindFilterRequirements(bands, settings).Bands)
                sum += static_cast<double>(b.Rx.Counted() + b.Tx.Counted());
            // Exact equality is meant: the figures are whole numbers, which a double adds without
            // rounding up to 2^53.
            EXPECT_EQ(FilterPolesScore(bands, settings), sum) << ifMHz << " " << rx << tx;
        }
    }
}

TEST(FilterPolesScore, AnIFAtOrBelowZeroCountsEveryBandInBand) {
    const TMixer mixer = PublishedMixer();
    const TBands bands = LimitedBands(BuiltInPlan(), 8867, 3, gmPercent); // nine bands ticked
    // Each band counts 100 for receive and 100 for transmit, so nine give 1800. The score thus
    // stays usable for a sweep that runs through 0, while the full search throws. Without a mixer
    // the score throws too.
    EXPECT_EQ(FilterPolesScore(bands, SettingsAt(0, &mixer)), 9 * 200);
    EXPECT_EQ(FilterPolesScore(bands, SettingsAt(-1, &mixer)), 9 * 200);
    EXPECT_THROW(FindFilterRequirements(bands, SettingsAt(0, &mixer)), TError);
    EXPECT_THROW(FilterPolesScore(bands, SettingsAt(8.867)), TError);
}

// A rule made once serves a sweep: IF after IF, in any order, each weighting as the single call
// gives it.
TEST(FilterWeightings, OneRuleServesEveryIF) {
    const TMixer mixer = PublishedMixer();
    const TBands bands = LimitedBands(BuiltInPlan(), 8867, 3, gmPercent);
    // The rule is made from the mixer and the targets but not the IF, which is what lets one serve
    // many.
    const TRequirementRule rule(mixer, TTargets{});
    // The IFs go up and down, repeat 8.867 and include a negative one, so anything left over from
    // an earlier call would show.
    for (const double ifMHz : {45.0, 0.455, 8.867, -1.0, 10.7, 8.867}) {
        const TRequirementSettings settings = SettingsAt(ifMHz, &mixer);
        EXPECT_EQ(FilterPolesScore(bands, settings, rule), FilterPolesScore(bands, settings))
            << ifMHz;
        EXPECT_EQ(FilterShortfallScore(bands, settings, rule),
                  FilterShortfallScore(bands, settings))
            << ifMHz;
    }
}

} // namespace
} // namespace tarnwick
