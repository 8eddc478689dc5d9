// Random band plans run through the engine and through the plain reference implementation;
// every band limit, look-up, spur and report row must agree bit for bit.
#include "Comparison.h"
#include "RandomCase.h"
#include "ReferencePlan.h"
#include "ReferenceReport.h"
#include "ReferenceSearch.h"

#include "engine/BandPlan.h"
#include "engine/SpurReport.h"
#include "engine/SpurSearch.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace tarnwick::reference {
namespace {

// Block p runs seeds 25p to 25p + 24, so the 12 blocks cover seeds 0 to 299 without a gap or an
// overlap.
constexpr std::uint64_t SeedsPerBlock = 25;
constexpr std::uint64_t Blocks = 12;
constexpr std::array Views{TSpurView::svBoth, TSpurView::svRX, TSpurView::svTX};

const char* ViewName(TSpurView view) {
    switch (view) {
    case TSpurView::svBoth:
        return "RX+TX";
    case TSpurView::svRX:
        return "RX";
    case TSpurView::svTX:
        return "TX";
    }
    return "?";
}

// The case's bands with limits computed by the engine, after checking the reference agrees.
TBands LimitedBands(const RandomCase& c) {
    // Both implementations start from their own copy of the same bands. A mismatch is recorded but
    // doesn't stop the test, and the callers go on with the engine's limits.
    TBands engine = c.Bands;
    TBands reference = c.Bands;
    tarnwick::UpdateBandLimits(engine, c.IFKHz, c.Gap, c.GapMode);
    reference::UpdateBandLimits(reference, c.IFKHz, c.Gap, c.GapMode);
    for (std::size_t i = 0; i < engine.size(); ++i)
        EXPECT_EQ(engine[i], reference[i]) << "band " << i << " limits, " << c.Describe();
    return engine;
}

// Frequencies on, just beside and between the band edges.
std::vector<double> ProbeFrequencies(const TBands& bands) {
    // 0.0 and -0.0 compare equal but differ in their bits, and the two tiny values lie on either
    // side of them, so look-ups are tried right where a frequency changes sign.
    std::vector<double> probes{0.0, -0.0, 1e-9, -1e-9};
    for (const TBand& band : bands) {
        // For an edge of 14000 kHz the probes are 14 MHz, the nearest doubles above and below it,
        // and 14.0005 MHz, midway between two whole kHz. An inclusive comparison turned exclusive,
        // or another rounding, shows up here.
        for (std::int32_t edge : {band.FMin, band.FMax}) {
            const double mhz = edge / 1000.0;
            probes.push_back(mhz);
            probes.push_back(std::nextafter(mhz, 1e9));
            probes.push_back(std::nextafter(mhz, -1e9));
            probes.push_back(mhz + 0.0005);
        }
        // Dividing by 2000 halves the sum and turns kHz into MHz: 14000 and 14350 give 14.175.
        probes.push_back((band.FMin + band.FMax) / 2000.0);
    }
    return probes;
}

class SpurCrossCheck : public testing::TestWithParam<std::uint64_t> {};

TEST_P(SpurCrossCheck, BandLimitsAndLookUpsAgree) {
    for (std::uint64_t seed = GetParam() * SeedsPerBlock; seed < (GetParam() + 1) * SeedsPerBlock;
         ++seed) {
        const RandomCase c = MakeRandomCase(seed);
        const TBands bands = LimitedBands(c);
        for (double mhz : ProbeFrequencies(bands)) {
            // Schemes 0 and 4 lie outside the three named ones, so both sides must also agree on
            // numbers they don't know.
            for (std::int32_t scheme = 0; scheme <= 4; ++scheme)
                ASSERT_EQ(tarnwick::FindBand(bands, scheme, mhz),
                          reference::FindBand(bands, scheme, mhz))
                    << "scheme " << scheme << " at " << mhz << " MHz, " << c.Describe();
        }
        for (const TBand& band : bands) {
            for (std::int32_t scheme = 0; scheme <= 4; ++scheme) {
                // 64-bit arguments keep the sum or difference of two 32-bit kHz values from
                // overflowing.
                EXPECT_EQ(
                    tarnwick::LOFrequency(scheme, std::int64_t{band.FMin}, std::int64_t{c.IFKHz}),
                    LOFrequencyKHz(scheme, band.FMin, c.IFKHz));
                // The MHz results are compared by their bits, as == would accept 0.0 for -0.0.
                EXPECT_TRUE(SameBits(tarnwick::LOFrequency(scheme, band.FMax / 1000.0, c.IFMHz),
                                     LOFrequencyMHz(scheme, band.FMax / 1000.0, c.IFMHz)))
                    << "scheme " << scheme << ", " << c.Describe();
            }
        }
    }
}

TEST_P(SpurCrossCheck, SpurListsAndReportsAgree) {
    for (std::uint64_t seed = GetParam() * SeedsPerBlock; seed < (GetParam() + 1) * SeedsPerBlock;
         ++seed) {
        const RandomCase c = MakeRandomCase(seed);
        const TBands bands = LimitedBands(c);
        for (TSpurView view : Views) {
            TSpurs engine;
            tarnwick::SearchSpurs(bands, engine, c.IFMHz, c.MaxOrderRX, c.MaxOrderTX, view);
            const TSpurs reference =
                reference::SearchSpurs(bands, c.IFMHz, c.MaxOrderRX, c.MaxOrderTX, view);
            // An empty string means no difference. Stopping here matters, because both reports
            // below are built from the engine's list: once the lists agree, a differing report
            // points to the report code and not to the search.
            ASSERT_EQ(SpurListDifference(engine, reference), "")
                << "view " << ViewName(view) << ", " << c.Describe();
            // Two switches make four reports for each of the three views, twelve per seed.
            for (bool showAll : {false, true}) {
                for (bool sortByOrder : {false, true}) {
                    ASSERT_EQ(
                        ReportDifference(
                            tarnwick::BuildReport(engine, bands, c.IFMHz, showAll, sortByOrder),
                            reference::BuildReport(engine, bands, c.IFMHz, showAll, sortByOrder)),
                        "")
                        << "view " << ViewName(view) << ", show all " << showAll << ", by order "
                        << sortByOrder << ", " << c.Describe();
                }
            }
        }
    }
}

// Range leaves out its end, so the parameters are 0 to 11.
INSTANTIATE_TEST_SUITE_P(SeedBlocks, SpurCrossCheck, testing::Range<std::uint64_t>(0, Blocks));

} // namespace
} // namespace tarnwick::reference
