#include "BandFilter.h"
#include "BuiltInPlan.h"
#include "FilterPoles.h"
#include "FilterRequirements.h"
#include "PublishedTable.h"
#include "TextConvert.h"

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

// On the band 2..3 MHz the curve's least loss is 1 dB (at 3 MHz): every rejection is the least
// loss over the range less that.
TEST_P(CurveRejection, IsTheLeastLossOverTheRangeLessTheBands) {
    const TBandFilter filter = FourPointCurve();
    const TFilterRejection rejection(filter, 3000, 2000);
    const TRangeRejection found = rejection.OverRange(GetParam().LoMHz, GetParam().HiMHz);
    EXPECT_DOUBLE_EQ(found.Rejection, GetParam().Rejection);
    EXPECT_EQ(found.BeyondData, GetParam().BeyondData);
}

INSTANTIATE_TEST_SUITE_P(ByHand, CurveRejection,
                         ::testing::Values(TRangeCase{"BelowTheData", 0.5, 0.8, 9, true},
                                           TRangeCase{"InsideOneSpan", 3.5, 3.9, 14.5, false},
                                           TRangeCase{"AcrossAPoint", 1.5, 2.5, 0.5, false},
                                           TRangeCase{"AcrossTheBandsLeast", 2.5, 3.5, 0, false},
                                           TRangeCase{"ASingleFrequency", 1.5, 1.5, 5, false},
                                           TRangeCase{"BeyondTheData", 3.9, 5, 26.1, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(FilterCurve, RefusesWhatIsNoCurve) {
    EXPECT_THROW(TFilterCurve({1000}, {1}), TError);
    EXPECT_THROW(TFilterCurve({1000, 1000}, {1, 2}), TError);
    EXPECT_THROW(TFilterCurve({2000, 1000}, {1, 2}), TError);
    EXPECT_THROW(TFilterCurve({1000, 2000}, {1, std::nan("")}), TError);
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
            if (!side.Poles || *side.Poles == 0 || *side.Poles > MaxFilterPoles)
                continue;
            const TBandFilter model{TButterworthModel{static_cast<std::int32_t>(*side.Poles),
                                                      static_cast<double>(passband.P1) * 1000,
                                                      static_cast<double>(passband.P2) * 1000},
                                    ""};
            const TFilterRejection rejection(model, band.FMin, band.FMax);
            for (const TResponse& r : found.Entries) {
                if (r.Band != needs.Band || r.IsRX != rx || r.PolesInBand || !(*r.Required > 0))
                    continue;
                EXPECT_GE(rejection.OverRange(r.FreqLo, r.FreqHi).Rejection, *r.Required - 1e-9)
                    << band.Name << " " << ResponseProduct(r);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 50);
}

TEST(ButterworthModel, IsCheckedAndLosesNothingAtItsCentre) {
    EXPECT_THROW(CheckModel({0, 7000, 7200}), TError);
    EXPECT_THROW(CheckModel({21, 7000, 7200}), TError);
    EXPECT_THROW(CheckModel({3, 7200, 7000}), TError);
    EXPECT_THROW(CheckModel({3, 0, 7000}), TError);
    EXPECT_NO_THROW(CheckModel({20, 7000.5, 7200.25}));
    const TButterworthModel model{3, 7000, 7200};
    EXPECT_NEAR(ModelLoss(model, std::sqrt(7000.0 * 7200)), 0, 1e-9);
    EXPECT_NEAR(ModelLoss(model, 7200), 10 * std::log10(2.0), 1e-9);
}

} // namespace
} // namespace tarnwick
