// Small hand-built plans for the rules where two careful implementations could part ways; each
// is run through the engine and the reference in every view, report switch and score setting.
#include "Comparison.h"
#include "ReferencePlan.h"
#include "ReferenceQuality.h"
#include "ReferenceReport.h"
#include "ReferenceSearch.h"

#include "engine/BandPlan.h"
#include "engine/QualityScore.h"
#include "engine/SpurReport.h"
#include "engine/SpurSearch.h"

#include <gtest/gtest.h>

namespace tarnwick::reference {
namespace {

struct FixtureBand {
    std::int32_t FMin;
    std::int32_t FMax;
    std::int32_t Transform;
};

struct Fixture {
    const char* Name;
    std::vector<FixtureBand> Bands;
    std::int32_t IFKHz; // for the band limits
    double IFMHz;       // for the search and the score
    std::int32_t Gap;
    std::int32_t GapMode;
    std::int32_t MaxOrderRX;
    std::int32_t MaxOrderTX;
};

TBands LimitedBands(const Fixture& f) {
    TBands bands;
    for (const FixtureBand& b : f.Bands)
        AddBand(bands, "B" + std::to_string(bands.size() + 1), true, b.FMin, b.FMax, b.Transform);
    reference::UpdateBandLimits(bands, f.IFKHz, f.Gap, f.GapMode);
    return bands;
}

class FixtureCrossCheck : public testing::TestWithParam<Fixture> {};

TEST_P(FixtureCrossCheck, SpursReportsAndScoresAgree) {
    const Fixture& f = GetParam();
    const TBands bands = LimitedBands(f);
    for (TSpurView view : {TSpurView::svBoth, TSpurView::svRX, TSpurView::svTX}) {
        TSpurs engine;
        tarnwick::SearchSpurs(bands, engine, f.IFMHz, f.MaxOrderRX, f.MaxOrderTX, view);
        const TSpurs reference =
            reference::SearchSpurs(bands, f.IFMHz, f.MaxOrderRX, f.MaxOrderTX, view);
        ASSERT_EQ(SpurListDifference(engine, reference), "");
        for (bool showAll : {false, true}) {
            for (bool byOrder : {false, true}) {
                EXPECT_EQ(ReportDifference(
                              tarnwick::BuildReport(engine, bands, f.IFMHz, showAll, byOrder),
                              reference::BuildReport(engine, bands, f.IFMHz, showAll, byOrder)),
                          "")
                    << "show all " << showAll << ", by order " << byOrder;
            }
        }
    }
    for (bool checkRX : {false, true}) {
        for (bool checkTX : {false, true}) {
            for (bool weight : {false, true}) {
                EXPECT_TRUE(SameBits(tarnwick::EvaluateIF(bands, f.MaxOrderRX, f.IFMHz,
                                                          f.MaxOrderTX, checkRX, checkTX, weight),
                                     reference::EvaluateIF(bands, f.MaxOrderRX, f.IFMHz,
                                                           f.MaxOrderTX, checkRX, checkTX, weight)))
                    << "rx " << checkRX << ", tx " << checkTX << ", weighted " << weight;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plans, FixtureCrossCheck,
    testing::Values(
        // RF = IF/2 = 2.5 kHz is stored a hair above the half, so it takes cell 3, not 2.
        Fixture{"HalfKilohertzReceiveSpur", {{0, 5000, 1}}, 5, 0.005, 0, 1, 3, 7},
        // A negative gap leaves receive spurs above the highest guard edge; they still count.
        Fixture{"ReceiveSpursAboveGuardRange", {{100, 200, 1}}, 50, 0.05, -60, 1, 50, 7},
        // Negative IF: n = 1 gives the candidate -0.0, which must keep its sign bit.
        Fixture{"NegativeZeroCandidate", {{-100, 100, 1}}, -5, -0.005, 10, 1, 4, 4},
        // Inverted guard range: transmit products clipped to it come out with FreqLo > FreqHi.
        Fixture{"InvertedGuardRange", {{1000, 1200, 3}}, 4000, 4.0, -10, 0, 15, 15},
        // Overlapping bands of one scheme and a fractional-kHz IF from the IF box.
        Fixture{"OverlapsAndFractionalIF",
                {{1800, 2000, 1}, {1900, 2100, 1}, {14000, 14350, 2}, {1000, 1500, 3}},
                8867,
                8.8675,
                3,
                0,
                25,
                9},
        // Three receive entries and a transmit product share frequencies; folding and "+".
        Fixture{"RepeatedFrequencies", {{0, 30000, 1}, {0, 30000, 2}}, 6000, 6.0, 0, 1, 6, 4}),
    [](const testing::TestParamInfo<Fixture>& info) { return info.param.Name; });

// Worked by hand: receive cells 0 (order 1), 2 (order 3, m=3), 3 (order 2, RF = 2.5 kHz),
// 5 (order 1) and 10 (order 3); no transmit pair is within order 0.
TEST(FixtureCrossCheck, HalfKilohertzReceiveSpurTakesTheCellAbove) {
    TBands bands;
    AddBand(bands, "B1", true, 0, 5000, trLOminusRF);
    tarnwick::UpdateBandLimits(bands, 5, 0, gmKHz);
    EXPECT_EQ(tarnwick::EvaluateIF(bands, 3, 0.005, 0, true, false, false), 5.0);
    EXPECT_EQ(tarnwick::EvaluateIF(bands, 3, 0.005, 0, true, false, true),
              1.0 + 1.0 / 3 + 1.0 / 2 + 1.0 + 1.0 / 3);
}

} // namespace
} // namespace tarnwick::reference
