/*
 * Checks how a filter's loss becomes rejection and band loss, for a curve given by points and for
 * a Butterworth model. Most tests wrap one of the two in a TBandFilter, hand it to
 * TFilterRejection with a band in kHz, then ask for the rejection over a range in MHz or for the
 * loss on the band itself. The curve's expected figures are worked out by hand, the model's come
 * from ModelLoss or from the requirements of a whole band plan. The rest pin which points, curves
 * and models are refused.
 */
#include "engine/BandFilter.h"
#include "PublishedTable.h"
#include "engine/Error.h"
#include "engine/FilterBounds.h"
#include "engine/FilterPoles.h"
#include "engine/FilterRequirements.h"
#include "storage/BuiltInPlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tarnwick {
namespace {

// Loss 10, 2, 1 and 30 dB at 1, 2, 3 and 4 MHz.
TBandFilter FourPointCurve() {
    return {std::make_shared<const TFilterCurve>(std::vector<double>{1000, 2000, 3000, 4000},
                                                 std::vector<double>{10, 2, 1, 30}),
            "four.csv"};
}

struct TRangeCase {
    const char* Name;
    double LoMHz;
    double HiMHz;
    double Rejection;
    bool BeyondData;
};

class CurveRejection : public ::testing::TestWithParam<TRangeCase> {};

// On the band 2..3 MHz the curve's greatest loss is 2 dB (at 2 MHz): every rejection is the least
// loss over the range less that, so the band's droop is never counted as rejection.
TEST_P(CurveRejection, IsTheLeastLossOverTheRangeLessTheBandsGreatest) {
    const TBandFilter filter = FourPointCurve();
    // The band's edges are given high first on purpose: either order must yield the same 2 dB to
    // subtract.
    const TFilterRejection rejection(filter, 3000, 2000);
    const TRangeRejection found = rejection.OverRange(GetParam().LoMHz, GetParam().HiMHz);
    EXPECT_DOUBLE_EQ(found.Rejection, GetParam().Rejection);
    EXPECT_EQ(found.BeyondData, GetParam().BeyondData);
}

// Between points the loss is interpolated linearly in frequency, and beyond the ends it is held
// and flagged. At 3.5 MHz it is 1 + 0.5 * 29 = 15.5, less 2 gives 13.5; at 3.9 MHz it is 27.1,
// giving 25.1. A rejection may be negative: 2.5..3.5 MHz holds the 1 dB point, so 1 - 2 = -1.
INSTANTIATE_TEST_SUITE_P(ByHand, CurveRejection,
                         ::testing::Values(TRangeCase{"BelowTheData", 0.5, 0.8, 8, true},
                                           TRangeCase{"InsideOneSpan", 3.5, 3.9, 13.5, false},
                                           TRangeCase{"AcrossAPoint", 1.5, 2.5, -0.5, false},
                                           TRangeCase{"AcrossTheBandsLeast", 2.5, 3.5, -1, false},
                                           TRangeCase{"ASingleFrequency", 1.5, 1.5, 4, false},
                                           TRangeCase{"BeyondTheData", 3.9, 5, 25.1, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TBandLossCase {
    const char* Name;
    double LoKHz;
    double HiKHz;
    TPassbandLoss Loss;
};

class CurveBandLoss : public ::testing::TestWithParam<TBandLossCase> {};

// The least and greatest loss over a band come from its ends and every point between.
TEST_P(CurveBandLoss, IsTakenAtTheEndsAndEveryPointBetween) {
    const TBandFilter filter = FourPointCurve();
    const TPassbandLoss found =
        TFilterRejection(filter, GetParam().LoKHz, GetParam().HiKHz).PassbandLoss();
    EXPECT_DOUBLE_EQ(found.Least, GetParam().Loss.Least);
    EXPECT_DOUBLE_EQ(found.Greatest, GetParam().Loss.Greatest);
}

// For 1500..3500 kHz the ends lose 6 and 15.5 dB and the points between 2 and 1 dB, hence {1,
// 15.5}. A band wholly past the last point takes that point's 30 dB for both figures.
INSTANTIATE_TEST_SUITE_P(ByHand, CurveBandLoss,
                         ::testing::Values(TBandLossCase{"BetweenTwoPoints", 2000, 3000, {1, 2}},
                                           TBandLossCase{
                                               "EdgesGivenHighFirst", 3500, 1500, {1, 15.5}},
                                           TBandLossCase{"EveryPoint", 500, 5000, {1, 30}},
                                           TBandLossCase{"InsideOneSpan", 2250, 2750, {1.25, 1.75}},
                                           TBandLossCase{"BeyondTheData", 5000, 6000, {30, 30}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A model's loss is least at its centre and grows towards either end of the band.
TEST(ButterworthModel, LosesMostOnTheBandAtItsFarthestEnd) {
    // The centre is the geometric mean of the edges, sqrt(1700 * 2100) or about 1889 kHz. The
    // first band lies above it, so its lower end loses least; the second, 1000..2000, contains it,
    // so the least loss is 0 and the far end at 1000 loses most.
    const TBandFilter model{TButterworthModel{4, 1700, 2100}, ""};
    const TPassbandLoss loss = TFilterRejection(model, 3500, 3800).PassbandLoss();
    EXPECT_DOUBLE_EQ(loss.Least, ModelLoss({4, 1700, 2100}, 3500));
    EXPECT_DOUBLE_EQ(loss.Greatest, ModelLoss({4, 1700, 2100}, 3800));
    const TPassbandLoss across = TFilterRejection(model, 1000, 2000).PassbandLoss();
    EXPECT_DOUBLE_EQ(across.Least, 0);
    EXPECT_DOUBLE_EQ(across.Greatest, ModelLoss({4, 1700, 2100}, 1000));
}

struct TPointCase {
    const char* Name;
    double KHz;
    double LossDB;
    const char* Problem; // empty: accepted
};

class CurvePoint : public ::testing::TestWithParam<TPointCase> {};

TEST_P(CurvePoint, IsAFrequencyAbove0AndABoundedLoss) {
    EXPECT_EQ(CurvePointProblem(GetParam().KHz, GetParam().LossDB), GetParam().Problem);
}

// Both loss limits are inclusive, and a tiny or huge frequency passes as long as it is finite and
// above 0. NaN needs its own case because it compares false with either limit, so a test for "too
// low or too high" would let it through.
INSTANTIATE_TEST_SUITE_P(
    Bounds, CurvePoint,
    ::testing::Values(
        TPointCase{"Plain", 7000, 1.5, ""}, TPointCase{"MostLoss", 1e-300, 1000, ""},
        TPointCase{"MostGain", 1e300, -1000, ""},
        TPointCase{"ZeroFrequency", 0, 1, "frequency 0 kHz is not above 0"},
        TPointCase{"NegativeFrequency", -5, 1, "frequency -5 kHz is not above 0"},
        TPointCase{"InfiniteFrequency", HUGE_VAL, 1, "the frequency is no finite number of kHz"},
        TPointCase{"HugeLoss", 7000, 1.7e308, "loss 1.7e+308 dB is not in -1000..1000"},
        TPointCase{"HugeGain", 7000, -1000.5, "loss -1000.5 dB is not in -1000..1000"},
        TPointCase{"NaNLoss", 7000, std::nan(""), "loss nan dB is not in -1000..1000"}),
    [](const auto& info) { return std::string(info.param.Name); });

// In turn: a single point, a repeated frequency, descending frequencies, a NaN loss, a zero
// frequency and a loss beyond 1000 dB. A slightly negative loss is accepted.
TEST(FilterCurve, RefusesWhatIsNoCurve) {
    EXPECT_THROW(TFilterCurve({1000}, {1}), TError);
    EXPECT_THROW(TFilterCurve({1000, 1000}, {1, 2}), TError);
    EXPECT_THROW(TFilterCurve({2000, 1000}, {1, 2}), TError);
    EXPECT_THROW(TFilterCurve({1000, 2000}, {1, std::nan("")}), TError);
    EXPECT_THROW(TFilterCurve({0, 2000}, {1, 2}), TError);
    EXPECT_THROW(TFilterCurve({1000, 2000}, {1, 1e4}), TError);
    EXPECT_NO_THROW(TFilterCurve({1000, 2000}, {1, -0.5}));
}

// A model with the poles the requirements name meets every out-of-band requirement of its band.
TEST(ButterworthModel, WithTheRequiredPolesMeetsTheBandsRequirements) {
    TBands bands = BuiltInPlan();
    UpdateBandLimits(bands, 8867, 3, gmPercent);
    const TMixer mixer = testing::PublishedMixer();
    TRequirementSettings settings;
    settings.IFMHz = 8.867;
    settings.Mixer = &mixer;
    const TFilterRequirements found = FindFilterRequirements(bands, settings);
    int checked = 0;
    for (const TBandFilterNeeds& needs : found.Bands) {
        const TBand& band = bands[static_cast<std::size_t>(needs.Band)];
        const TPassband passband = *PassbandOf(band);
        for (const bool rx : {true, false}) {
            const TSidePoles& side = rx ? needs.Rx : needs.Tx;
            // Sides without a pole count, with none needed, or with more poles than MaxFilterPoles
            // give no model to build.
            if (!side.Poles || *side.Poles == 0 || *side.Poles > MaxFilterPoles)
                continue;
            // The model's 3 dB edges are put on the passband the poles were counted for; it takes
            // kHz, hence the factor 1000.
            const TBandFilter model{TButterworthModel{static_cast<std::int32_t>(*side.Poles),
                                                      static_cast<double>(passband.P1) * 1000,
                                                      static_cast<double>(passband.P2) * 1000},
                                    ""};
            const TFilterRejection rejection(model, band.FMin, band.FMax);
            for (const TResponse& r : found.Entries) {
                if (r.Band != needs.Band || r.IsRX != rx || r.PolesInBand || !(*r.Required > 0))
                    continue;
                // The small allowance absorbs rounding where a requirement is met almost exactly.
                EXPECT_GE(rejection.OverRange(r.FreqLo, r.FreqHi).Rejection, *r.Required - 1e-9)
                    << band.Name << " " << ResponseProduct(r);
                ++checked;
            }
        }
    }
    // Without this count the test would also pass if the filters above skipped every entry.
    EXPECT_GT(checked, 50);
}

TEST(ButterworthModel, IsCheckedAndLosesNothingAtItsCentre) {
    // The pole count must lie in 1..20, and the edges must ascend from above 0; fractional kHz are
    // fine.
    EXPECT_THROW(CheckModel({0, 7000, 7200}), TError);
    EXPECT_THROW(CheckModel({21, 7000, 7200}), TError);
    EXPECT_THROW(CheckModel({3, 7200, 7000}), TError);
    EXPECT_THROW(CheckModel({3, 0, 7000}), TError);
    EXPECT_NO_THROW(CheckModel({20, 7000.5, 7200.25}));
    const TButterworthModel model{3, 7000, 7200};
    EXPECT_NEAR(ModelLoss(model, std::sqrt(7000.0 * 7200)), 0, 1e-9);
    // At an edge the loss is 10 * log10(1 + 1), about 3.01 dB, whatever the number of poles.
    EXPECT_NEAR(ModelLoss(model, 7200), 10 * std::log10(2.0), 1e-9);
}

} // namespace
} // namespace tarnwick
