/*
 * Checks which spurs SearchSpurs finds for a band plan, IF, order limits and view, and in what
 * sequence it returns them. The worked example is compared entry by entry; the other tests build
 * small plans with AddBand, then call UpdateBandLimits to set the guard limits before searching.
 * Band limits and the IF given to UpdateBandLimits are in kHz, whereas SearchSpurs takes the IF in
 * MHz and returns MHz. The last test checks the receive formula itself in whole numbers over the
 * full harmonic range.
 */
#include "engine/SpurSearch.h"
#include "WorkedExample.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarnwick {
namespace {

using testing::WorkedExamplePlan;
using testing::WorkedExampleSpurs;

// One spur in MHz. The factor m applies to RF in a receive spur and to the IF in a transmit one, n
// to the LO, and the order is |m| + |n|. A receive-only spur has freqHi 0.
struct Expected {
    std::int32_t band;
    double freqLo, freqHi;
    std::int32_t m, n, order, transform;
    bool rx, tx;
};

// The 13 entries of the built-in plan at IF 8867 kHz, gap 3 %, orders 15/7, RX+TX.
const Expected WorkedExample[] = {
    {0, 1.970444, 0, 10, -1, 11, 1, true, false},
    {0, 1.970444, 0, -12, 3, 15, 1, true, false},
    {1, 3.546800, 0, 6, -1, 7, 1, true, false},
    {1, 3.546800, 0, -8, 3, 11, 1, true, false},
    {2, 7.093600, 0, 8, -3, 11, 1, true, false},
    {2, 7.093600, 0, -10, 5, 15, 1, true, false},
    {4, 14.187200, 0, -2, 7, 9, 2, true, false},
    {4, 14.187200, 0, 4, -9, 13, 2, true, false},
    {5, 17.734000, 17.734000, 2, 0, 2, 2, false, true},
    {5, 18.402000, 18.602000, 0, 2, 2, 2, false, true},
    {6, 21.931000, 22.093000, -3, 4, 7, 2, false, true},
    {8, 29.399000, 30.591000, -1, 2, 3, 2, true, true},
    {8, 29.556667, 0, -6, 9, 15, 2, true, false},
};

// The numbers are one-based positions in WorkedExample and must be given in the sequence the
// search returns.
void ExpectEntries(const TSpurs& spurs, std::initializer_list<int> numbers) {
    ASSERT_EQ(spurs.size(), numbers.size());
    std::size_t i = 0;
    for (int number : numbers) {
        const Expected& e = WorkedExample[number - 1];
        const TSpur& s = spurs[i++];
        SCOPED_TRACE("entry " + std::to_string(number));
        EXPECT_EQ(s.Band, e.band);
        // The table has six decimals, so 5e-7 is half a unit in the last place.
        EXPECT_NEAR(s.FreqLo, e.freqLo, 5e-7);
        EXPECT_NEAR(s.FreqHi, e.freqHi, 5e-7);
        EXPECT_EQ(s.HarmSig, e.m);
        EXPECT_EQ(s.HarmLO, e.n);
        EXPECT_EQ(s.Order, e.order);
        EXPECT_EQ(s.Transform, e.transform);
        EXPECT_EQ(s.IsRX, e.rx);
        EXPECT_EQ(s.IsTX, e.tx);
    }
}

TEST(SearchSpurs, WorkedExampleBoth) {
    ExpectEntries(WorkedExampleSpurs(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
}

TEST(SearchSpurs, WorkedExampleRX) {
    // Entry 12 is both receive and transmit, so it shows up in this view and in the transmit view:
    // 10 + 4 - 1 = 13.
    ExpectEntries(WorkedExampleSpurs(15, 7, TSpurView::svRX), {1, 2, 3, 4, 5, 6, 7, 8, 12, 13});
}

TEST(SearchSpurs, WorkedExampleTX) {
    ExpectEntries(WorkedExampleSpurs(15, 7, TSpurView::svTX), {9, 10, 11, 12});
}

// The limit applies to |m| + |n|, not to each factor: entry 12 with m = -1 and n = 2 has order 3
// and drops out.
TEST(SearchSpurs, WorkedExampleOrdersTwo) { ExpectEntries(WorkedExampleSpurs(2, 2), {9, 10}); }

// Entries 1 and 2 both reduce to RF = 2 * IF / 9, from 10*RF - LO and 3*LO - 12*RF with LO = RF +
// IF. Exact equality matters since the order breaks ties only at equal frequencies; the tolerance
// in ExpectEntries would hide a difference in the last bit.
TEST(SearchSpurs, EqualReceiveFrequenciesAreBitIdentical) {
    const TSpurs spurs = WorkedExampleSpurs();
    for (std::size_t i : {0u, 2u, 4u, 6u})
        EXPECT_EQ(spurs[i].FreqLo, spurs[i + 1].FreqLo) << "entry " << i + 1;
}

// Where the guard range cuts a product, its end is the whole-kHz limit divided by 1000 at extended
// precision and rounded once to double. Entry 12 would otherwise run on to 2*LO - IF at the top of
// its band.
TEST(SearchSpurs, ClippedEndsAreTheGuardQuotient) {
    const TSpurs spurs = WorkedExampleSpurs();
    EXPECT_EQ(spurs[10].FreqHi, static_cast<double>(22093.0L / 1000));
    EXPECT_EQ(spurs[11].FreqHi, static_cast<double>(30591.0L / 1000));
}

TEST(SearchSpurs, ReceiveNumeratorIsExtendedPrecision) {
    // 10*RF - (RF + IF) = IF  =>  RF = 2 * IF / 9, the numerator formed at extended precision.
    const TSpurs spurs = WorkedExampleSpurs();
    // The literal stays a double and is then widened, as the IF reaches the search as a double;
    // 8.867L could be a slightly different number.
    EXPECT_EQ(spurs[0].FreqLo, static_cast<double>(2 * static_cast<long double>(8.867) / 9));
}

TEST(SearchSpurs, NoFeasibleBandGivesNothing) {
    TBands bands = WorkedExamplePlan();
    for (TBand& b : bands)
        b.Selected = false;
    // Starts with a leftover spur, to show that the search empties the list even when no band
    // takes part.
    TSpurs spurs{TSpur{}};
    SearchSpurs(bands, spurs, 8.867, 15, 7, TSpurView::svBoth);
    EXPECT_TRUE(spurs.empty());
}

// One band and one product; the guard edge lies exactly where a product range ends.
TEST(SearchSpurs, RangeEndingAtGuardMinIsOneFrequency) {
    TBands bands;
    AddBand(bands, "b", true, 20000, 20100, trLOminusRF);
    // IF 10 MHz: 2*IF = 20 MHz (n = 0), set GuardMin exactly there.
    UpdateBandLimits(bands, 10000, 0, gmKHz);
    TSpurs spurs;
    SearchSpurs(bands, spurs, 10.0, 2, 2, TSpurView::svTX);
    // The flag keeps the test from passing when the product is missing and the loop checks
    // nothing.
    bool found = false;
    for (const TSpur& s : spurs) {
        if (s.HarmSig == 2 && s.HarmLO == 0) {
            found = true;
            EXPECT_EQ(s.FreqLo, 20.0);
            EXPECT_EQ(s.FreqHi, 20.0);
        }
    }
    EXPECT_TRUE(found);
}

TEST(SearchSpurs, RangeStraddlingZeroStartsAtZero) {
    TBands bands;
    AddBand(bands, "low", true, 100, 1000, trLOminusRF);
    UpdateBandLimits(bands, 500, -200, gmKHz); // guard 300..800: LO - 2*IF from -0.4..0.5 kHz
    AddBand(bands, "wide", true, 0, 1000, trLOminusRF);
    // This band was added after UpdateBandLimits ran, so its limits are set by hand. A guard range
    // reaching below zero makes sure that the start at 0 comes from the search itself and not from
    // the guard edge.
    bands[1].GuardMin = -1000;
    bands[1].GuardMax = 2000;
    bands[1].Feasible = true;
    TSpurs spurs;
    SearchSpurs(bands, spurs, 0.5, 3, 3, TSpurView::svTX);
    // A range may start at 0 but has to end above it, so products lying wholly at or below zero
    // are not listed.
    for (const TSpur& s : spurs) {
        EXPECT_GE(s.FreqLo, 0.0);
        EXPECT_GT(s.FreqHi, 0.0);
    }
    // n*LO - m*IF with (m, n) = (-2, 1): LO 0.5..1.5 MHz gives -0.5..0.5 MHz, listed from 0.
    bool straddles = false;
    for (const TSpur& s : spurs)
        straddles |= s.Band == 1 && s.HarmSig == -2 && s.HarmLO == 1 && s.FreqLo == 0.0;
    EXPECT_TRUE(straddles);
}

TEST(SearchSpurs, ReceiveCandidateOnBandEdgeCountsOutsideDoesNot) {
    // Scheme 1, m = 2, n = -1: RF = 2 * IF / 1 = 2 * IF. IF 1 MHz puts it on 2000 kHz.
    TBands bands;
    AddBand(bands, "edge", true, 1800, 2000, trLOminusRF);
    UpdateBandLimits(bands, 1000, 5, gmPercent);
    TSpurs spurs;
    SearchSpurs(bands, spurs, 1.0, 3, 2, TSpurView::svRX);
    bool onEdge = false;
    for (const TSpur& s : spurs)
        onEdge |= s.HarmSig == 2 && s.HarmLO == -1 && s.FreqLo == 2.0;
    EXPECT_TRUE(onEdge);
    // UpdateBandLimits is deliberately not repeated, which leaves the guard range as it was.
    // Receive spurs are held to the band itself, transmit spurs to the guard range.
    bands[0].FMax = 1999; // 2000 kHz is now inside the guard range only
    SearchSpurs(bands, spurs, 1.0, 3, 2, TSpurView::svRX);
    for (const TSpur& s : spurs)
        EXPECT_FALSE(s.IsRX && !s.IsTX && s.FreqLo == 2.0);
}

TEST(SearchSpurs, OverlappingBandsReceiveOnceTransmitPerBand) {
    TBands bands;
    AddBand(bands, "a", true, 1800, 2000, trLOminusRF);
    AddBand(bands, "b", true, 1800, 2000, trLOminusRF);
    UpdateBandLimits(bands, 8867, 3, gmPercent);
    TSpurs spurs;
    SearchSpurs(bands, spurs, 8.867, 15, 7, TSpurView::svBoth);
    int receiveA = 0;
    int receiveB = 0;
    for (const TSpur& s : spurs) {
        if (s.IsRX && !s.IsTX)
            (s.Band == 0 ? receiveA : receiveB)++;
    }
    // The two are orders 11 and 15 at 1.970444 MHz. Both bands contain that frequency, but the
    // first one in the plan claims it.
    EXPECT_EQ(receiveA, 2);
    EXPECT_EQ(receiveB, 0);
}

TEST(SearchSpurs, TransmitProductListedForEachBandItReaches) {
    TBands bands;
    AddBand(bands, "a", true, 17000, 18000, trRFminusLO);
    AddBand(bands, "b", true, 17500, 18500, trRFminusLO);
    UpdateBandLimits(bands, 8867, 0, gmKHz);
    TSpurs spurs;
    SearchSpurs(bands, spurs, 8.867, 2, 2, TSpurView::svTX);
    int a = 0;
    int b = 0;
    for (const TSpur& s : spurs) {
        if (s.HarmSig == 2 && s.HarmLO == 0)
            (s.Band == 0 ? a : b)++;
    }
    // 2*IF is 17734 kHz, inside both 17000..18000 and 17500..18500, so each band gets its own
    // entry.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST(SearchSpurs, UnselectedOrInfeasibleBandsContributeNothing) {
    TBands bands = WorkedExamplePlan();
    bands[8].Selected = false; // "10"
    bands[4].Feasible = false; // "20"
    TSpurs spurs;
    SearchSpurs(bands, spurs, 8.867, 15, 7, TSpurView::svBoth);
    for (const TSpur& s : spurs) {
        EXPECT_NE(s.Band, 8);
        EXPECT_NE(s.Band, 4);
    }
    // Band 8 loses entries 12 and 13, band 4 entries 7 and 8. Either flag alone is enough to shut
    // a band out.
    EXPECT_EQ(spurs.size(), 13u - 4u);
}

TEST(SearchSpurs, OrderedByFrequencyThenOrderStable) {
    const TSpurs spurs = WorkedExampleSpurs(50, 50);
    for (std::size_t i = 1; i < spurs.size(); ++i) {
        const TSpur& a = spurs[i - 1];
        const TSpur& b = spurs[i];
        ASSERT_TRUE(a.FreqLo < b.FreqLo || (a.FreqLo == b.FreqLo && a.Order <= b.Order));
        // Holds when both spurs are receive-only; at equal frequency and order these must come
        // with rising m.
        if (a.FreqLo == b.FreqLo && a.Order == b.Order && a.IsTX == b.IsTX && !a.IsTX) {
            ASSERT_LE(a.HarmSig, b.HarmSig);
        }
    }
}

// The landscape's integer fast path takes receive candidates as ReceiveFraction gives them: each
// must solve m*RF + n*LO = IF with SchemeLO's LO, for every scheme, pair and sign of the IF
// (scaled by the divisor, so that the check is exact).
TEST(ReceiveFraction, SolvesTheReceiveEquationWithSchemeLO) {
    for (const std::int32_t scheme : {trLOminusRF, trRFminusLO, trRFplusLO}) {
        for (std::int32_t m = -MaxHarmonic; m <= MaxHarmonic; ++m) {
            for (std::int32_t n = -MaxHarmonic; n <= MaxHarmonic; ++n) {
                const TReceiveFraction fraction = ReceiveFraction(scheme, m, n);
                // A zero divisor means RF cancels out, as with RF - LO when LO = RF + IF, so there
                // is no frequency to solve for.
                if (fraction.Divisor == 0)
                    continue;
                for (const std::int64_t ifKHz : {-8867, 1, 8867}) {
                    // Scaling the IF by the divisor makes RF a whole number. For 10*RF - LO with
                    // LO = RF + IF, the fraction 2/9 at IF 1 gives RF 2, scaled IF 9 and LO 11,
                    // and 20 - 11 = 9.
                    const std::int64_t rf = fraction.Numerator * ifKHz;
                    const std::int64_t atIF = fraction.Divisor * ifKHz;
                    EXPECT_EQ(m * rf + n * SchemeLO(scheme, rf, atIF), atIF)
                        << "scheme " << scheme << ", m " << m << ", n " << n << ", IF " << ifKHz;
                }
            }
        }
    }
}

} // namespace
} // namespace tarnwick
