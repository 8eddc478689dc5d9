/*
 * Checks the data behind the filter graph before anything is drawn. MaskSteps turns required
 * stretches into a stepped outline, ButterworthCurve samples an ideal response, and RejectionCurve
 * gives a filter's loss less its greatest loss within the band. FilterPictureOf gathers a band's
 * filter and the requirements it misses. Filters hold kHz while curves and masks hold MHz, so the
 * expected values change unit between input and result.
 */
#include "render/FilterPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tarnwick {
namespace {

// A mask stretch lists its lower end, its upper end and its height in dB. MHz and Db run in
// parallel, one entry for each corner of the outline.
struct TStepsCase {
    const char* Name;
    TMask Mask;
    std::vector<double> MHz;
    std::vector<double> Db;
};

class MaskStepsTest : public ::testing::TestWithParam<TStepsCase> {};

TEST_P(MaskStepsTest, RiseFromZeroAndFallBackToIt) {
    const TCurvePoints points = MaskSteps(GetParam().Mask);
    EXPECT_EQ(points.MHz, GetParam().MHz);
    EXPECT_EQ(points.Db, GetParam().Db);
}

// A stretch standing alone takes four points: up from zero, across, and back down. Where stretches
// touch, the two zero points between them are dropped, so three touching stretches give 8 points
// instead of 12 and step straight from 40 to 70 to 20 dB. A lower end of zero is raised because a
// logarithmic axis has no place for it.
INSTANTIATE_TEST_SUITE_P(
    Masks, MaskStepsTest,
    ::testing::Values(TStepsCase{"Empty", {}, {}, {}},
                      TStepsCase{"OneStretch", {{2, 3, 40}}, {2, 2, 3, 3}, {0, 40, 40, 0}},
                      TStepsCase{
                          "SingleFrequencyIsASpike", {{5, 5, 60}}, {5, 5, 5, 5}, {0, 60, 60, 0}},
                      TStepsCase{"ApartStretchesEachFromZero",
                                 {{2, 3, 40}, {4, 5, 20}},
                                 {2, 2, 3, 3, 4, 4, 5, 5},
                                 {0, 40, 40, 0, 0, 20, 20, 0}},
                      TStepsCase{"TouchingStretchesStepStraight",
                                 {{2, 3, 40}, {3, 3, 70}, {3, 5, 20}},
                                 {2, 2, 3, 3, 3, 3, 5, 5},
                                 {0, 40, 40, 70, 70, 20, 20, 0}},
                      TStepsCase{"ZeroIsRaisedToTheAxisEnd",
                                 {{0, 1, 30}},
                                 {LowestGraphMHz, LowestGraphMHz, 1, 1},
                                 {0, 30, 30, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ButterworthCurve, ThreeDbOnTheEdgesAndLogarithmicallySpaced) {
    const TPassband passband{4, 9};
    // Three samples from 1 to 36 MHz, equally spaced in the logarithm, are 1, 6 and 36: a factor
    // of six each time. Equal linear steps would put the middle one at 18.5.
    const TCurvePoints points = ButterworthCurve(passband, 3, 1, 36, 3);
    ASSERT_EQ(points.MHz.size(), 3u);
    EXPECT_NEAR(points.MHz[0], 1, 1e-12);
    EXPECT_NEAR(points.MHz[1], 6, 1e-12); // the passband's centre, sqrt(4 * 9)
    EXPECT_NEAR(points.MHz[2], 36, 1e-12);
    EXPECT_NEAR(points.Db[1], 0, 1e-9);
    // With two samples the ends are the passband's own edges, where the loss is 10 log10(2), about
    // 3.01 dB, whatever the number of poles.
    EXPECT_NEAR(ButterworthCurve(passband, 3, 4, 9, 2).Db[0], 10 * std::log10(2.0), 1e-9);
    // x = |1/6 - 6| * 6 / 5 = 7 at 1 MHz: 60 log10(7) and a little.
    EXPECT_NEAR(points.Db[0], 10 * std::log10(1 + std::pow(7.0, 6)), 1e-9);
}

// Loss 20, 5, 1, 30 dB at 1, 2, 3, 6 MHz on a band of 2.5 - 3.5 MHz, where the greatest loss is
// the 1 + 29 / 6 dB at 3.5 MHz: every rejection is that much below the loss.
TPictureFilter FourPointFilter() {
    // The curve's frequencies are in kHz, as are the band limits below.
    auto curve = std::make_shared<const TFilterCurve>(std::vector<double>{1000, 2000, 3000, 6000},
                                                      std::vector<double>{20, 5, 1, 30});
    return {TBandFilter{curve, "four.csv"}, 2500, 3500};
}

TEST(RejectionCurve, OfACurveKeepsEveryPointInViewAndTheNearestEndBeyondTheData) {
    // The view's ends are added to the data points inside it, and the point at 6 MHz is left out.
    // The 600 asked for does not set the number of points here, as it does for a model.
    const TCurvePoints points = RejectionCurve(FourPointFilter(), 0.5, 4, 600);
    EXPECT_EQ(points.MHz, (std::vector<double>{0.5, 1, 2, 3, 4}));
    ASSERT_EQ(points.Db.size(), 5u);
    // The worst loss is about 5.83 dB, so rejection can be negative: at 3 MHz it is 1 - 5.83 =
    // -4.83 dB.
    const double worst = 1 + 29.0 / 6;
    EXPECT_NEAR(points.Db[0], 20 - worst, 1e-12); // beyond the first point: its loss
    EXPECT_NEAR(points.Db[1], 20 - worst, 1e-12);
    EXPECT_NEAR(points.Db[2], 5 - worst, 1e-12);
    EXPECT_NEAR(points.Db[3], 1 - worst, 1e-12);
    EXPECT_NEAR(points.Db[4], 1 + 29.0 / 3 - worst, 1e-12); // a third of the way from 3 to 6 MHz

    // Zoomed in between two points, only the ends are left.
    const TCurvePoints between = RejectionCurve(FourPointFilter(), 2.5, 2.75, 600);
    EXPECT_EQ(between.MHz, (std::vector<double>{2.5, 2.75}));
    // Halfway between 5 dB at 2 MHz and 1 dB at 3 MHz the loss is 3 dB.
    EXPECT_NEAR(between.Db[0], 3 - worst, 1e-12);
}

// A model centred on its band rejects exactly what the requirements' Butterworth arithmetic says
// a filter of those poles and edges loses, less its loss at the band's edges.
TEST(RejectionCurve, OfAModelIsTheButterworthResponseOfItsEdges) {
    const TPictureFilter model{TBandFilter{TButterworthModel{5, 6900, 7300}, ""}, 7000, 7200};
    const TCurvePoints rejection = RejectionCurve(model, 1, 50, 40);
    const TCurvePoints butterworth = ButterworthCurve(TPassband{6.9L, 7.3L}, 5, 1, 50, 40);
    // The loss is taken at the band's limits, 7000 and 7200 kHz, not at the model's wider edges of
    // 6900 and 7300.
    const double edgeLoss =
        std::max(ModelLoss({5, 6900, 7300}, 7000), ModelLoss({5, 6900, 7300}, 7200));
    ASSERT_EQ(rejection.MHz.size(), 40u);
    for (std::size_t i = 0; i < rejection.MHz.size(); ++i) {
        EXPECT_DOUBLE_EQ(rejection.MHz[i], butterworth.MHz[i]);
        // The tolerance grows with the loss, since rounding errors in a steep response grow with
        // it too.
        EXPECT_NEAR(rejection.Db[i], butterworth.Db[i] - edgeLoss, 1e-6 * (1 + butterworth.Db[i]))
            << i;
    }
}

TEST(FilterPictureOf, DrawsTheBandFilterAndTheEntriesItFallsShortOf) {
    TBands bands;
    AddBand(bands, "40 m", true, 7000, 7200, 0);
    AddBand(bands, "20 m", true, 14000, 14350, 0);
    UpdateBandLimits(bands, 9000, 10, 0);
    bands[0].Filter = FourPointFilter().Filter;
    const auto entry = [](std::int32_t band, double lo, double hi, double required,
                          std::optional<double> margin) {
        TResponse response;
        response.Band = band;
        response.FreqLo = lo;
        response.FreqHi = hi;
        response.Required = required;
        response.Margin = margin;
        return response;
    };
    TFilterRequirements requirements;
    // Two of the six entries count for band 0: those at 2 and 30 MHz. The others drop out for a
    // required value of zero, a positive margin, belonging to band 1, or having no margin at all.
    requirements.Entries = {entry(0, 2, 2.2, 40, -5), entry(0, 3, 3, 0, -1),
                            entry(0, 20, 21, 60, 2),  entry(0, 30, 30, 50, -0.5),
                            entry(1, 20, 21, 60, -9), entry(0, 40, 41, 60, std::nullopt)};
    requirements.Bands = {{0, {}, {}, {}, {}}, {1, {}, {}, {}, {}}};

    const TFilterPicture picture =
        FilterPictureOf(requirements, bands, 0, BandMask(requirements, bands, 0, true),
                        BandMask(requirements, bands, 0, false));
    ASSERT_TRUE(picture.BandFilter);
    EXPECT_EQ(picture.BandFilter->Filter, *bands[0].Filter);
    EXPECT_EQ(picture.BandFilter->BandLoKHz, 7000);
    EXPECT_EQ(picture.BandFilter->BandHiKHz, 7200);
    EXPECT_EQ(picture.Shortfalls, (TMask{{2, 2.2, 40}, {30, 30, 50}}));

    const TFilterPicture unfiltered =
        FilterPictureOf(requirements, bands, 1, BandMask(requirements, bands, 1, true),
                        BandMask(requirements, bands, 1, false));
    // Band 1 was given no filter, so none is pictured, yet its entry with a negative margin is
    // still reported as a shortfall.
    EXPECT_FALSE(unfiltered.BandFilter);
    EXPECT_EQ(unfiltered.Shortfalls, (TMask{{20, 21, 60}}));
    EXPECT_NE(unfiltered, picture);
}

} // namespace
} // namespace tarnwick
