/*
 * Holds BandFinder to the answers of FindBand, the plain lookup of a band by scheme and frequency.
 * One test compares the two over many random plans, and the other states the rules by hand on two
 * overlapping bands. In both, the finder is made once the plan is complete, and -1 means that no
 * band was found.
 */
#include "engine/BandFinder.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace tarnwick {
namespace {

// Random plans of overlapping, nested, inverted, unselected, infeasible and unknown-scheme
// bands, probed at and around every edge: the finder must answer as FindBand does.
TEST(BandFinder, AnswersAsFindBandOnRandomPlans) {
    std::mt19937 random(20261214);
    std::uniform_int_distribution<std::int32_t> edge(-50, 400);
    std::uniform_int_distribution<std::int32_t> scheme(0, 4);
    std::bernoulli_distribution often(0.8);
    for (int plan = 0; plan < 200; ++plan) {
        TBands bands;
        // Plans hold 0 to 39 bands, so empty ones are covered too.
        const int count = plan % 40;
        for (int i = 0; i < count; ++i) {
            const std::int32_t a = edge(random);
            // Mostly the second edge lies from 12 below to 100 above the first, which gives narrow
            // bands and a few inverted ones.
            const std::int32_t b = often(random) ? a + edge(random) / 4 : edge(random);
            AddBand(bands, std::to_string(i), often(random), a, b, scheme(random));
            // Feasibility is drawn directly, independent of scheme and edges, so that every
            // combination can occur.
            bands.back().Feasible = often(random);
        }
        const TBandFinder finder(bands);
        for (std::int32_t transform = -1; transform <= 4; ++transform) {
            // Steps of 0.25 are exact in a double, so whole-kHz edges are hit exactly. The highest
            // possible edge is 400 + 100 = 500, which the probes pass.
            for (double kHz = -60; kHz <= 520; kHz += 0.25) {
                const double mHz = kHz / 1000;
                ASSERT_EQ(finder.Find(transform, mHz), FindBand(bands, transform, mHz))
                    << "plan " << plan << ", scheme " << transform << ", " << kHz << " kHz";
            }
        }
    }
}

TEST(BandFinder, EdgesAreInclusiveAndTheEarlierBandWins) {
    TBands bands;
    AddBand(bands, "later", true, 1900, 2100, trLOminusRF);
    AddBand(bands, "160", true, 1800, 2000, trLOminusRF);
    // A band starts out infeasible and would not be found without this.
    bands[0].Feasible = bands[1].Feasible = true;
    const TBandFinder finder(bands);
    EXPECT_EQ(finder.Find(trLOminusRF, 1.8), 1);
    EXPECT_EQ(finder.Find(trLOminusRF, 1.95), 0);
    EXPECT_EQ(finder.Find(trLOminusRF, 2.1), 0);
    EXPECT_EQ(finder.Find(trLOminusRF, 2.1001), -1);
    EXPECT_EQ(finder.Find(trRFminusLO, 1.95), -1);
    EXPECT_EQ(finder.Find(trLOminusRF, std::numeric_limits<double>::quiet_NaN()), -1);
}

} // namespace
} // namespace tarnwick
