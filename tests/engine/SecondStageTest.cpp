/*
 * Checks the unwanted responses of a receiver's second conversion, from the second mixer back to
 * the antenna. A response of harmonics p and q satisfies p f + q LO2 = j IF2, where LO2 follows
 * from IF1, IF2 and the scheme. The roofing entries list these inputs f at IF1 with the rejection
 * and poles they need, and the chain entries carry them through the first mixer to antenna
 * frequencies. Birdies come from the two oscillators alone. Further tests cover the scores built
 * on these lists, the second mixer's fallback to the first, and the validation of the stage's
 * settings.
 */
#include "engine/SecondStage.h"
#include "PublishedTable.h"
#include "engine/Error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tarnwick {
namespace {

using testing::PublishedMixer;

// An HF up-converter: 10 m tuned with the LO above the band to IF1 45 MHz, then down to 455 kHz
// with LO2 below IF1 (44.545 MHz), a 15 kHz roofing filter.
class UpConverter : public ::testing::Test {
  protected:
    // The IF1 given to UpdateBandLimits and the one in Settings must be the same, since the chain
    // functions take the bands and the settings side by side. No mixer is set here, so a test that
    // needs levels has to point Settings.Mixer at the fixture's table itself.
    UpConverter() {
        AddBand(Bands, "10", true, 28000, 29700, trLOminusRF);
        UpdateBandLimits(Bands, 45000, 3, gmPercent);
        Stage.IF2 = 455;
        Stage.Transform = trRFminusLO;
        Settings.IF1KHz = 45000;
        Settings.MaxOrderRX = 15;
    }

    // Finds an entry by its p, q and j. A miss records a failure and returns a default entry, so
    // the test runs on and its later comparisons may fail as a consequence.
    static TRoofingEntry Roofing(const std::vector<TRoofingEntry>& entries, std::int32_t p,
                                 std::int32_t q, std::int32_t j) {
        const auto it = std::find_if(entries.begin(), entries.end(), [&](const TRoofingEntry& r) {
            return r.HarmSig == p && r.HarmLO == q && r.Sign == j;
        });
        if (it != entries.end())
            return *it;
        ADD_FAILURE() << "no entry " << p << " " << q << " " << j;
        return {};
    }

    TMixer Mixer = PublishedMixer();
    TBands Bands;
    TSecondStage Stage;
    TChainSettings Settings;
};

TEST_F(UpConverter, SecondImageLiesTwoIF2BelowIF1AndNeedsTwoRoofingPoles) {
    Settings.Mixer = &Mixer;
    const std::vector<TRoofingEntry> entries = FindRoofingEntries(Stage, Settings);
    // With p = 1, q = -1 and j = -1 the input is LO2 - IF2 = 44545 - 455 = 44090 kHz. The wanted
    // conversion differs only in j = +1, which gives 45000.
    const TRoofingEntry image = Roofing(entries, 1, -1, -1);
    EXPECT_EQ(image.AtIF1, 44.09);
    EXPECT_STREQ(SecondKindText(image.Kind), "second image");
    EXPECT_EQ(image.Order, 2);
    // R(1, 1) = 0: the image is as strong as the wanted signal and needs all of T = 70 dB. At
    // x = 122.6 a pole gives 41.8 dB.
    EXPECT_EQ(image.Level, 0);
    EXPECT_EQ(image.Required, 70);
    EXPECT_EQ(image.Poles, 2);
    EXPECT_FALSE(image.PolesInBand);
}

TEST_F(UpConverter, NamedResponsesOfTheSecondMixer) {
    Settings.Mixer = &Mixer;
    const std::vector<TRoofingEntry> entries = FindRoofingEntries(Stage, Settings);
    // (IF2 + 2 LO2) / 2: R(2, 2) = 55 at Pw2 - Pref2 = -90 dB is -145 dBc and needs nothing.
    const TRoofingEntry half = Roofing(entries, 2, -2, 1);
    EXPECT_EQ(half.AtIF1, 44.7725);
    EXPECT_STREQ(SecondKindText(half.Kind), "half-IF2");
    EXPECT_EQ(half.Level, -145);
    EXPECT_EQ(half.Required, 0);
    EXPECT_EQ(half.Poles, 0);
    // A signal at IF2 itself: R(1, 0) = 30 leaves 40 dB, one pole at 455 kHz.
    const TRoofingEntry feedthrough = Roofing(entries, 1, 0, 1);
    EXPECT_EQ(feedthrough.AtIF1, 0.455);
    EXPECT_STREQ(SecondKindText(feedthrough.Kind), "IF2");
    EXPECT_EQ(feedthrough.Required, 40);
    EXPECT_EQ(feedthrough.Poles, 1);
    // 2 LO2 - IF2; the table stops at n = 3, so 4 LO2 + IF2 stands at the floor.
    EXPECT_STREQ(SecondKindText(Roofing(entries, 1, -2, -1).Kind), "LO2 harmonic");
    const TRoofingEntry beyond = Roofing(entries, 1, -4, 1);
    EXPECT_EQ(beyond.Level, DefaultFloor);
    EXPECT_TRUE(beyond.LevelIsFloor);
    EXPECT_EQ(beyond.Required, 0);
}

TEST_F(UpConverter, RoofingEntriesAscendAndLeaveOutTheWantedConversion) {
    const std::vector<TRoofingEntry> entries = FindRoofingEntries(Stage, Settings);
    // On an empty list the loops below would pass without checking anything, so the test stops
    // here instead.
    ASSERT_FALSE(entries.empty());
    for (std::size_t i = 1; i < entries.size(); ++i)
        EXPECT_LE(entries[i - 1].AtIF1, entries[i].AtIF1);
    for (const TRoofingEntry& r : entries) {
        EXPECT_GT(r.AtIF1, 0);
        EXPECT_LE(r.Order, 15);
        EXPECT_FALSE(r.HarmSig == 1 && r.HarmLO == -1 && r.Sign == 1) << "the wanted conversion";
        // The positions need only the frequencies. Levels need a mixer table, and this test sets
        // none.
        EXPECT_FALSE(r.Level) << "no table, no level";
    }
}

TEST_F(UpConverter, SecondImageReachesTheAntennaAt910kHzAboveTheTunedFrequency) {
    Settings.Mixer = &Mixer;
    const std::vector<TChainEntry> chain = FindChainEntries(Bands, Stage, Settings);
    const auto image = std::find_if(chain.begin(), chain.end(), [](const TChainEntry& c) {
        return c.Roofing.Kind == TResponseKind::rkImage;
    });
    ASSERT_NE(image, chain.end());
    EXPECT_EQ(image->Band, 0);
    // The first LO is the tuned frequency plus 45000, so an input at 44090 appears 910 kHz above
    // the tuned one: 28000 + 910 = 28910 and 29700 + 910 = 30610 kHz.
    EXPECT_EQ(image->FreqLo, 28.91);
    EXPECT_EQ(image->FreqHi, 30.61);
    // The upper end, 30610, lies beyond the guard range, which is the band widened by 3 percent at
    // each edge. Overlapping it in part is enough to count as in band.
    EXPECT_TRUE(image->InBand) << "inside the guard range 27160..30591 kHz";
    EXPECT_EQ(image->Roofing.Poles, 2);
    for (std::size_t i = 1; i < chain.size(); ++i)
        EXPECT_LE(chain[i - 1].FreqLo, chain[i].FreqLo);
}

TEST_F(UpConverter, BirdiesOfThreeLO1AgainstFiveLO2) {
    // 3 LO1 - 5 LO2 = -+IF2 at LO1 = (5 x 44545 -+ 455) / 3: tuned 29090 and 29393.333 kHz.
    const std::vector<TBirdie> birdies = FindBirdies(Bands, Stage, Settings);
    // Tuned is compared with ==, so the expected value must come out as the identical double; that
    // is why the second one below is written as a sum and not as a rounded decimal.
    const auto has = [&](double tuned, std::int32_t k) {
        return std::any_of(birdies.begin(), birdies.end(), [&](const TBirdie& b) {
            return b.Tuned == tuned && b.HarmLO1 == 3 && b.HarmLO2 == -5 && b.Sign == k &&
                   b.Order == 8;
        });
    };
    EXPECT_TRUE(has(29.09, -1));
    EXPECT_TRUE(has(29393.0 / 1000 + 1.0 / 3000, 1));
    for (const TBirdie& b : birdies) {
        EXPECT_GE(b.Tuned, 28.0);
        EXPECT_LE(b.Tuned, 29.7);
        // Puts the tuned frequency back through the first LO and checks the defining equation, so
        // each birdie listed is verified, not just the two worked out above.
        const double lo1 = b.Tuned + 45.0;
        EXPECT_NEAR(b.HarmLO1 * lo1 + b.HarmLO2 * 44.545, b.Sign * 0.455, 1e-9);
        EXPECT_LE(b.Order, 15);
    }
}

TEST_F(UpConverter, ASecondStageWithoutLO2Refuses) {
    Stage.IF2 = 45000; // LO2 = IF1 - IF2 = 0
    EXPECT_THAT([&] { FindRoofingEntries(Stage, Settings); },
                ::testing::ThrowsMessage<TError>(
                    "The second LO is not above 0 kHz at IF1 45000 kHz, IF2 45000 kHz, scheme 2 "
                    "\"IF = RF - LO\""));
    EXPECT_THROW(FindChainEntries(Bands, Stage, Settings), TError);
    EXPECT_THROW(FindBirdies(Bands, Stage, Settings), TError);
    // The functions that list responses throw on this stage, but those that feed a score do not:
    // the order counts stay at zero and the poles term is 0.
    EXPECT_EQ(ChainOrderCounts(Bands, Stage, Settings), TOrderCounts{});
    Settings.Mixer = &Mixer;
    EXPECT_EQ(RoofingPolesTerm(Stage, Settings), 0);
}

TEST_F(UpConverter, ARoofingFilterAsWideAsTwiceIF1Refuses) {
    Stage.Bandwidth = 90000;
    EXPECT_THAT([&] { FindRoofingEntries(Stage, Settings); },
                ::testing::ThrowsMessage<TError>(
                    "The roofing bandwidth 90000 kHz is not below 2 IF1 (90000 kHz)"));
    Settings.Mixer = &Mixer;
    // Too wide a filter scores 100, unlike the missing LO2 above, which scores 0. The same 100
    // stands for a response inside the passband that no number of poles can remove.
    EXPECT_EQ(RoofingPolesTerm(Stage, Settings), 100);
    // The widest whole number accepted: half of it is 44999.5 kHz, which leaves the lower edge 0.5
    // kHz above zero.
    Stage.Bandwidth = 89999;
    EXPECT_NO_THROW(FindRoofingEntries(Stage, Settings));
}

TEST_F(UpConverter, AResponseInsideTheRoofingFilterCountsInFull) {
    Settings.Mixer = &Mixer;
    EXPECT_EQ(RoofingPolesTerm(Stage, Settings), 2) << "the image sets the figure";
    // 1 kHz off IF1: p = 2, q = -2, j = +1 lands on (IF2 + 2 LO2) / 2 = IF1 - 227.5 kHz; move it
    // inside a roofing filter that reaches 227.5 kHz below IF1, ends included.
    TMixerTable table(3, 3);
    // Rejection 0 makes this response as strong as the wanted signal, so it has a demand that
    // matters once it falls inside the filter.
    table.SetRejection(2, 2, 0);
    Stage.Mixer.Table = table;
    Stage.Mixer.RefLevel = -90; // no drive term: -0 dBc needs 70 dB
    // Half of 455 is 227.5 kHz, which puts the lower edge at 44772.5 kHz, exactly on the response.
    // The edge belongs to the passband, so the entry counts as in band and has no pole count.
    Stage.Bandwidth = 455;
    const std::vector<TRoofingEntry> entries = FindRoofingEntries(Stage, Settings);
    EXPECT_TRUE(Roofing(entries, 2, -2, 1).PolesInBand);
    EXPECT_FALSE(Roofing(entries, 2, -2, 1).Poles);
    EXPECT_EQ(RoofingPolesTerm(Stage, Settings), 100);
    Stage.Bandwidth = 454;
    EXPECT_FALSE(FindRoofingEntries(Stage, Settings)[0].PolesInBand);
}

TEST(RoofingOrder, EqualInputsGoByPThenQThenJ) {
    // LO2 = IF2 = 455 kHz: (j - q) IF2 / p lands on IF2 for many (p, q, j).
    TSecondStage stage;
    stage.IF2 = 455;
    stage.Transform = trRFminusLO;
    TChainSettings settings;
    settings.IF1KHz = 910;
    settings.MaxOrderRX = 5;
    // An input at IF2 needs j - q = p. With p + |q| held to 5 that leaves q = -2 and 0 for p = 1,
    // -3 and -1 for p = 2, and -2 for p = 3. All five fall on 0.455 MHz, so their sequence shows
    // the tie-break alone.
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> atIF2;
    for (const TRoofingEntry& r : FindRoofingEntries(stage, settings))
        if (r.AtIF1 == 0.455)
            atIF2.emplace_back(r.HarmSig, r.HarmLO, r.Sign);
    EXPECT_EQ(atIF2, (std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>>{
                         {1, -2, -1}, {1, 0, 1}, {2, -3, -1}, {2, -1, 1}, {3, -2, 1}}));
}

// Where the second image lies for each scheme of the second stage.
struct TImageCase {
    const char* Name;
    std::int32_t Transform;
    std::int32_t IF1;
    std::int32_t IF2;
    std::int32_t Q;
    std::int32_t J;
    double AtIF1; // MHz
};

class SecondImage : public ::testing::TestWithParam<TImageCase> {};

// Gathers the image entries first and requires exactly one, so a scheme that labels two responses
// as images, or none, fails before any position is compared.
TEST_P(SecondImage, IsTheOtherSidebandOfTheWantedConversion) {
    const TImageCase& c = GetParam();
    TSecondStage stage;
    stage.Transform = c.Transform;
    stage.IF2 = c.IF2;
    TChainSettings settings;
    settings.IF1KHz = c.IF1;
    std::vector<TRoofingEntry> images;
    for (const TRoofingEntry& r : FindRoofingEntries(stage, settings))
        if (r.Kind == TResponseKind::rkImage)
            images.push_back(r);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].HarmLO, c.Q);
    EXPECT_EQ(images[0].Sign, c.J);
    EXPECT_EQ(images[0].AtIF1, c.AtIF1);
}

// The image lies IF2 on the far side of LO2 from IF1 when converting down. With LO2 above, 10700 +
// 455 = 11155 and the image is 11155 + 455 = 11610 kHz; with LO2 below, 10245 - 455 = 9790.
// Converting up, LO2 is 45000 - 10700 = 34300 and the image is 45000 + 34300 = 79300.
INSTANTIATE_TEST_SUITE_P(
    Schemes, SecondImage,
    ::testing::Values(TImageCase{"LOAboveIF1", trLOminusRF, 10700, 455, -1, 1, 11.61},
                      TImageCase{"LOBelowIF1", trRFminusLO, 10700, 455, -1, -1, 9.79},
                      TImageCase{"UpConversion", trRFplusLO, 10700, 45000, -1, 1, 79.3}),
    [](const auto& info) { return info.param.Name; });

// The other named responses, by the first stage's rules under the second stage's scheme.
struct TKindCase {
    const char* Name;
    std::int32_t Transform;
    std::int32_t IF2;
    std::int32_t P;
    std::int32_t Q;
    std::int32_t J;
    const char* Kind;
    double AtIF1; // MHz, with IF1 10.7 MHz
};

class SecondKind : public ::testing::TestWithParam<TKindCase> {};

TEST_P(SecondKind, NamesTheResponse) {
    const TKindCase& c = GetParam();
    TSecondStage stage;
    stage.Transform = c.Transform;
    stage.IF2 = c.IF2;
    TChainSettings settings;
    settings.IF1KHz = 10700;
    const std::vector<TRoofingEntry> entries = FindRoofingEntries(stage, settings);
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const TRoofingEntry& r) {
        return r.HarmSig == c.P && r.HarmLO == c.Q && r.Sign == c.J;
    });
    // The iterator is dereferenced below, so a missing response has to end the test here.
    ASSERT_NE(it, entries.end());
    EXPECT_STREQ(SecondKindText(it->Kind), c.Kind);
    EXPECT_EQ(it->AtIF1, c.AtIF1);
}

// The half-IF2 response takes a different q in each scheme. With LO2 at 11155 it is (2 x 11155 -
// 455) / 2 = 10927.5 kHz, but in the up-conversion it is simply 45000 / 2, with no LO2 in it. A
// response without a name yields an empty text.
INSTANTIATE_TEST_SUITE_P(
    Schemes, SecondKind,
    ::testing::Values(
        TKindCase{"HalfIF2BetweenIF1AndLO2Above", trLOminusRF, 455, 2, -2, -1, "half-IF2", 10.9275},
        TKindCase{"HalfIF2BetweenLO2BelowAndIF1", trRFminusLO, 455, 2, -2, 1, "half-IF2", 10.4725},
        TKindCase{"HalfIF2OfAnUpConversion", trRFplusLO, 45000, 2, 0, 1, "half-IF2", 22.5},
        TKindCase{"IF2FeedthroughLO2Above", trLOminusRF, 455, 1, 0, 1, "IF2", 0.455},
        TKindCase{"IF2FeedthroughUp", trRFplusLO, 45000, 1, 0, 1, "IF2", 45.0},
        TKindCase{"LO2Harmonic", trLOminusRF, 455, 1, -2, 1, "LO2 harmonic", 22.765},
        TKindCase{"Unnamed", trLOminusRF, 455, 2, -1, 1, "", 5.805}),
    [](const auto& info) { return info.param.Name; });

// The chain's guard range and the birdies' band edges hold their ends.
class ChainEdges : public ::testing::Test {
  protected:
    ChainEdges() {
        Stage.IF2 = 455;
        Stage.Transform = trRFminusLO;
        Settings.IF1KHz = 45000;
    }

    // The second image of a 7000..7200 kHz band with a gap of `gap` kHz: 7910..8110 kHz.
    bool ImageInBand(std::int32_t gap) {
        TBands bands;
        AddBand(bands, "40", true, 7000, 7200, trLOminusRF);
        // The gap is given in kHz here, not percent, so that a test can move the guard edge by a
        // single kHz.
        UpdateBandLimits(bands, Settings.IF1KHz, gap, gmKHz);
        for (const TChainEntry& c : FindChainEntries(bands, Stage, Settings))
            if (c.Roofing.Kind == TResponseKind::rkImage)
                return c.InBand;
        ADD_FAILURE() << "no image";
        return false;
    }

    TSecondStage Stage;
    TChainSettings Settings;
};

TEST_F(ChainEdges, AnImageOnTheGuardEdgeIsInBand) {
    // The guard range reaches up to 7200 + 710 = 7910 kHz, just where the image's range begins,
    // and touching counts. At 709 it ends 1 kHz short.
    EXPECT_TRUE(ImageInBand(710));
    EXPECT_FALSE(ImageInBand(709));
}

TEST_F(ChainEdges, AChainRangeBelowZeroStartsAtZeroOrIsDropped) {
    // With the LO above the band the RF is t + IF1 - g: 1800..2000 kHz at IF1 1000 kHz reaches
    // below 0 for g above 2800 kHz. With IF2 200 kHz, LO2 800 kHz: (5600 + 200) / 2 = 2900 kHz
    // gives -100..100 kHz, kept from 0; 4 LO2 - IF2 = 3000 kHz gives -200..0, dropped.
    TBands bands;
    AddBand(bands, "160", true, 1800, 2000, trLOminusRF);
    UpdateBandLimits(bands, 1000, 3, gmPercent);
    // Replaces the fixture's 45000 so that the settings match the IF the bands were limited for.
    Settings.IF1KHz = 1000;
    Stage.IF2 = 200;
    const std::vector<TChainEntry> chain = FindChainEntries(bands, Stage, Settings);
    const auto find = [&](std::int32_t p, std::int32_t q, std::int32_t j) {
        return std::find_if(chain.begin(), chain.end(), [&](const TChainEntry& c) {
            return c.Roofing.HarmSig == p && c.Roofing.HarmLO == q && c.Roofing.Sign == j;
        });
    };
    const auto straddling = find(2, -7, 1);
    ASSERT_NE(straddling, chain.end());
    EXPECT_EQ(straddling->FreqLo, 0);
    EXPECT_EQ(straddling->FreqHi, 0.1);
    // A range whose upper end is exactly 0 holds no positive frequency, so it is dropped and not
    // listed as a single point.
    EXPECT_EQ(find(1, -4, -1), chain.end());
    for (const TChainEntry& c : chain) {
        EXPECT_GE(c.FreqLo, 0);
        EXPECT_GT(c.FreqHi, 0);
    }
}

TEST_F(ChainEdges, ABirdieOnABandEdgeIsListedAndNotBeyondIt) {
    // Without a second stage: LO1 = IF1 / a, and with the LO below the band t = LO1 + IF1, so
    // a = 1 tunes 2 IF1 = 18000 kHz.
    const auto tuned = [&](std::int32_t fMin, std::int32_t fMax) {
        TBands bands;
        AddBand(bands, "17", true, fMin, fMax, trRFminusLO);
        UpdateBandLimits(bands, 9000, 3, gmPercent);
        Settings.IF1KHz = 9000;
        std::vector<double> found;
        // Passing no second stage leaves IF1 as the only target for the harmonics of LO1. The next
        // one, a = 2, gives LO1 = 4500 and tunes 13500 kHz, below the bands tried, so at most one
        // birdie can turn up.
        for (const TBirdie& b : FindBirdies(bands, std::nullopt, Settings)) {
            EXPECT_EQ(b.HarmLO2, 0);
            EXPECT_EQ(b.Sign, 1);
            found.push_back(b.Tuned);
        }
        return found;
    };
    EXPECT_EQ(tuned(18000, 18168), std::vector<double>{18.0});
    EXPECT_EQ(tuned(17000, 18000), std::vector<double>{18.0});
    EXPECT_TRUE(tuned(18001, 18168).empty());
    EXPECT_TRUE(tuned(18168, 18000).empty()) << "an inverted band holds nothing";
}

TEST(SecondMixer, FollowsTheFirstTableWhereNothingIsSet) {
    TMixer first = PublishedMixer();
    first.RefLevel = -10;
    first.RxLevel = 5;
    first.Limit = -120;
    TSecondStage stage;
    // With neither a table of its own nor a first mixer to follow there is no second mixer at all,
    // and the result is empty.
    EXPECT_FALSE(SecondMixerOf(stage, nullptr));
    TMixer followed = first;
    // RxLevel is the one level not taken over from the first mixer; the table, the reference level
    // and the limit are.
    followed.RxLevel.reset();
    EXPECT_EQ(SecondMixerOf(stage, &first), followed);

    TMixerTable own(2, 2);
    own.SetRejection(1, 0, 20);
    stage.Mixer.Table = own;
    stage.Mixer.RefLevel = 3;
    stage.Mixer.Floor = -80;
    // An engaged value holding an empty one means no limit. Leaving the setting untouched would
    // instead take over the first mixer's -120, so the two kinds of empty must stay distinct.
    stage.Mixer.Limit = std::optional<double>{}; // off
    const std::optional<TMixer> second = SecondMixerOf(stage, &first);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Table, own);
    EXPECT_EQ(second->RefLevel, 3);
    EXPECT_EQ(second->Floor, -80);
    EXPECT_FALSE(second->Limit);
    EXPECT_FALSE(second->RxLevel);
    // A table of its own without a first one: TMixer's levels where none is set.
    stage.Mixer.RefLevel.reset();
    EXPECT_EQ(SecondMixerOf(stage, nullptr)->RefLevel, 0);
}

TEST(SecondMixer, ItsLimitLeavesEntriesOut) {
    TSecondStage stage;
    stage.IF2 = 455;
    TChainSettings settings;
    settings.IF1KHz = 10700;
    const TMixer mixer = PublishedMixer();
    settings.Mixer = &mixer;
    // Counted before a limit is set, as the baseline for the comparison below.
    const std::size_t all = FindRoofingEntries(stage, settings).size();
    stage.Mixer.Limit = -50.0;
    for (const TRoofingEntry& r : FindRoofingEntries(stage, settings))
        EXPECT_GE(*r.Level, -50);
    EXPECT_LT(FindRoofingEntries(stage, settings).size(), all);
    // At the reference level the drive term vanishes, so a response of higher p is no longer
    // pushed down by a weak signal and the table's rejection alone decides whether it passes.
    stage.WantedLevel = 0; // Pw2 = Pref: R(3, 3) = 75 stays -75 dBc, still below the limit
    stage.Mixer.Limit = -60.0;
    for (const TRoofingEntry& r : FindRoofingEntries(stage, settings))
        EXPECT_FALSE(r.HarmSig == 3 && std::abs(r.HarmLO) == 3);
}

TEST(ChainTerm, DividesEachOrdersCountOnce) {
    // The index is the order: three responses of order 2 and one of order 7. Weighted, they give
    // 3/2 + 1/7; unweighted, the plain total of 4. The comparison is exact, so dividing a count
    // once and adding 1/2 three times are not interchangeable in general.
    TOrderCounts counts{};
    counts[2] = 3;
    counts[7] = 1;
    EXPECT_EQ(ChainTerm(counts, true), 3.0 / 2 + 1.0 / 7);
    EXPECT_EQ(ChainTerm(counts, false), 4);
}

struct TBadStage {
    const char* Name;
    TSecondStage Stage;
    const char* Message;
};

// Changes one field of a default stage, so the fault reported can only come from that field. The
// plain function pointer accepts lambdas as long as they capture nothing.
TSecondStage With(void (*change)(TSecondStage&)) {
    TSecondStage stage;
    change(stage);
    return stage;
}

class BadSecondStage : public ::testing::TestWithParam<TBadStage> {};

TEST_P(BadSecondStage, IsRefusedNamingItsKey) {
    EXPECT_THAT([] { CheckSecondStage(GetParam().Stage); },
                ::testing::ThrowsMessage<TError>(GetParam().Message));
    // The check above needs the exception to be a TError, and this one needs the same throw to be
    // a TSecondStageFault whose key and problem join into that message. If nothing were thrown,
    // this block would pass silently; the first check catches that case.
    try {
        CheckSecondStage(GetParam().Stage);
    } catch (const TSecondStageFault& fault) {
        EXPECT_EQ(fault.Key + ": " + fault.Problem, GetParam().Message)
            << "the key apart, for a front end that names the value its own way";
    }
}

// Several values sit just outside their range, such as 0 below 1, 51 above 50 and -301 below -300,
// which fixes where the ends lie. The 300.5 shows that levels are compared as fractions and not
// cut to whole numbers first. The key in the message can differ from the field's name, as IF_Freq
// does for IF2.
INSTANTIATE_TEST_SUITE_P(
    Values, BadSecondStage,
    ::testing::Values(TBadStage{"IF2", With([](TSecondStage& s) { s.IF2 = 0; }),
                                "IF_Freq: '0' is not in 1..2147483647"},
                      TBadStage{"Scheme", With([](TSecondStage& s) { s.Transform = 4; }),
                                "Transform: '4' is not in 1..3"},
                      TBadStage{"Bandwidth", With([](TSecondStage& s) { s.Bandwidth = 0; }),
                                "Bandwidth: '0' is not in 1..2147483647"},
                      TBadStage{"Order", With([](TSecondStage& s) { s.MaxOrderRX = 51; }),
                                "MaxOrderRX: '51' is not in 2..50"},
                      TBadStage{"WantedLevel", With([](TSecondStage& s) { s.WantedLevel = -301; }),
                                "WantedLevel: '-301' is not in -300..300"},
                      TBadStage{"RefLevel", With([](TSecondStage& s) { s.Mixer.RefLevel = 400; }),
                                "RefLevel: '400' is not in -300..300"},
                      TBadStage{"Limit", With([](TSecondStage& s) { s.Mixer.Limit = 300.5; }),
                                "Limit: '300.5' is not in -300..300"}),
    [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace tarnwick
