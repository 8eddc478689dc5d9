/*
 * Pins down how BuildReport turns a frequency-ordered spur list into display rows, and the text
 * helpers behind those rows. The first tests feed the worked example through WorkedReport and
 * compare its rows with the expected table, folded, unfolded and sorted by order. The Folding
 * fixture then collects a few hand-made spurs and builds one report from them, so each rule can be
 * seen alone. The last tests call the product, coefficient and colour functions directly.
 */
#include "engine/SpurReport.h"
#include "WorkedExample.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::TWorkedExampleRow;
using testing::WorkedExampleIF;
using testing::WorkedExamplePlan;
using testing::WorkedExampleRows;
using testing::WorkedExampleSpurs;

// Uses EXPECT rather than ASSERT, so one run shows each field of the row that differs. The
// frequencies are compared as finished text, which makes rounding and separators part of the
// check.
void ExpectRow(const TBadFreqInfo& actual, const TWorkedExampleRow& expected) {
    EXPECT_EQ(actual.Shade, expected.Shade);
    EXPECT_EQ(actual.BandName, expected.Band);
    EXPECT_EQ(actual.Mode, expected.Mode);
    EXPECT_EQ(actual.SpurFreq, expected.SpurFreq);
    EXPECT_EQ(actual.LOFreq, expected.LOFreq);
    EXPECT_EQ(actual.OrderText, expected.Order);
    EXPECT_EQ(actual.Product, expected.Product);
    EXPECT_EQ(actual.Details, expected.Details);
}

TBadFreqInfos WorkedReport(bool showAll, bool sortByOrder) {
    return BuildReport(WorkedExampleSpurs(), WorkedExamplePlan(), WorkedExampleIF, showAll,
                       sortByOrder);
}

TEST(BuildReport, WorkedExampleFolded) {
    const TBadFreqInfos rows = WorkedReport(false, false);
    // The size is asserted first because the loop uses the same index for the rows and for the
    // expected table.
    ASSERT_EQ(rows.size(), 9u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        ExpectRow(rows[i], WorkedExampleRows[i]);
    }
}

TEST(BuildReport, WorkedExampleShowAll) {
    const TBadFreqInfos rows = WorkedReport(true, false);
    ASSERT_EQ(rows.size(), 13u);
    // The folded partners follow their rows, same band, same shade, no "+".
    const std::size_t partners[] = {1, 3, 5, 7};
    // These indexes count from zero, so row 1 is the partner of row 0. Four partners on top of the
    // 9 folded rows give the 13 rows asserted above.
    for (std::size_t p : partners) {
        EXPECT_EQ(rows[p].BandName, rows[p - 1].BandName);
        EXPECT_EQ(rows[p].Shade, rows[p - 1].Shade);
    }
    for (const TBadFreqInfo& r : rows)
        EXPECT_EQ(r.OrderText.find('+'), std::string::npos);
    // This spur has m = -12 and n = 3; the positive LO term is written first, so the text does not
    // open with a minus.
    EXPECT_EQ(rows[1].Product, "3*LO-12*RF");
    EXPECT_EQ(rows[7].Product, "4*RF-9*LO");
}

TEST(BuildReport, WorkedExampleSortedByOrder) {
    const TBadFreqInfos rows = WorkedReport(false, true);
    // Numbers count from one in the frequency-ordered table. Rows 5 and 6 (order 2) come first,
    // then row 8 (order 3); rows of equal order, such as 2 and 7 (both 7), keep their frequency
    // order.
    const int sourceRow[] = {5, 6, 8, 2, 7, 4, 1, 3, 9};
    // Shades are worked out anew for this sort: the pair 0/1 or 2/3 changes when the order
    // changes, not the band. Orders 2, 3, 7 give 3, 1, then 2 and 3. Odd values are rows that
    // include transmit.
    const int shades[] = {3, 3, 1, 2, 3, 0, 2, 2, 0};
    ASSERT_EQ(rows.size(), 9u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        TWorkedExampleRow expected = WorkedExampleRows[sourceRow[i] - 1];
        expected.Shade = shades[i];
        ExpectRow(rows[i], expected);
    }
}

TEST(BuildReport, EmptySpurListGivesNoRows) {
    EXPECT_TRUE(BuildReport({}, WorkedExamplePlan(), 8.867, false, false).empty());
}

TEST(BuildReport, UsesCallersSeparator) {
    const TBadFreqInfos rows =
        BuildReport(WorkedExampleSpurs(), WorkedExamplePlan(), WorkedExampleIF, false, false, ',');
    EXPECT_EQ(rows[5].SpurFreq, "18,402...18,602");
    EXPECT_EQ(rows[0].Details, "10*1,970-10,837");
}

// Small hand-made spur lists for the folding rules.
class Folding : public ::testing::Test {
  protected:
    TBands Bands = WorkedExamplePlan();
    TSpurs Spurs;
    // The upper frequency is 0 because a receive spur is a single frequency, not a range.
    void Receive(double f, int m, int n) { AddSpur(Spurs, 0, m, n, f, 0, 1, true, false); }
    void Transmit(double lo, double hi, int m, int n) {
        // With |m| = 1 the spur is marked as receive as well as transmit, so its mode reads
        // "RX/TX"; with m = 2 it is "TX".
        AddSpur(Spurs, 0, m, n, lo, hi, 1, std::abs(m) == 1, true);
    }
    TBadFreqInfos Build() { return BuildReport(Spurs, Bands, 8.867, false, false); }
};

// The orders are 3, 4 and 5. The row keeps the first spur's order, and two folded spurs still add
// a single "+".
TEST_F(Folding, ThreeReceiveSpursOneRowOnePlus) {
    Receive(1.9, 2, -1);
    Receive(1.9, 3, -1);
    Receive(1.9, 4, -1);
    const TBadFreqInfos rows = Build();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].OrderText, "3+");
}

TEST_F(Folding, ReceiveAndTransmitAtOneFrequencyTwoRowsThirdFolded) {
    Receive(1.9, 2, -1);
    Transmit(1.9, 1.95, 2, 1);
    // Folded into the receive row although a transmit row at the same frequency lies between them.
    Receive(1.9, 5, -1);
    const TBadFreqInfos rows = Build();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Mode, "RX");
    EXPECT_EQ(rows[1].Mode, "TX");
    // The third entry is folded; the last row is a transmit row, so no "+".
    EXPECT_EQ(rows[1].OrderText, "3");
}

// Equal ends shrink to one number in the spur frequency, while the LO column still prints both
// ends.
TEST_F(Folding, SingleFrequencyTransmitWithLOHasEqualRange) {
    Transmit(1.9, 1.9, 2, 1);
    const TBadFreqInfos rows = Build();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].SpurFreq, "1.900");
    const std::string lo = "-15.834"; // (1.9 - 2 * 8.867) / 1
    EXPECT_EQ(rows[0].LOFreq, lo + "..." + lo);
}

TEST_F(Folding, ColourFlipsAtEachBandChangeAlsoWhenABandReturns) {
    AddSpur(Spurs, 0, 2, -1, 1.0, 0, 1, true, false);
    AddSpur(Spurs, 0, 3, -1, 1.1, 0, 1, true, false);
    // The band changes from 0 to 1 here and back to 0 on the next line, so the shades go 0, 0, 2,
    // 0.
    AddSpur(Spurs, 1, 3, -1, 1.2, 0, 1, true, false);
    AddSpur(Spurs, 0, 3, -1, 1.3, 0, 1, true, false);
    const TBadFreqInfos rows = Build();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].Shade, 0);
    EXPECT_EQ(rows[1].Shade, 0);
    EXPECT_EQ(rows[2].Shade, 2);
    EXPECT_EQ(rows[3].Shade, 0);
}

TEST_F(Folding, RxTxWithoutLOTermShowsFrequencyAlone) {
    Transmit(8.867, 8.867, 1, 0);
    const TBadFreqInfos rows = Build();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Mode, "RX/TX");
    // With n = 0 the LO cannot be solved from the product, as that would divide by n.
    EXPECT_EQ(rows[0].LOFreq, "any");
    EXPECT_EQ(rows[0].Product, "RF");
    EXPECT_EQ(rows[0].Details, "8.867");
}

struct ProductCase {
    std::int32_t c1;
    const char* s1;
    std::int32_t c2;
    const char* s2;
    const char* text;
};

class Product : public ::testing::TestWithParam<ProductCase> {};

TEST_P(Product, Text) {
    const ProductCase& c = GetParam();
    EXPECT_EQ(ProductText(c.c1, c.s1, c.c2, c.s2), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, Product,
                         ::testing::Values(ProductCase{10, "RF", -1, "LO", "10*RF-LO"},
                                           ProductCase{3, "LO", -12, "RF", "3*LO-12*RF"},
                                           ProductCase{0, "IF", 2, "LO", "2*LO"},
                                           ProductCase{0, "IF", -2, "LO", "-2*LO"},
                                           ProductCase{2, "IF", 0, "LO", "2*IF"},
                                           ProductCase{1, "RF", 2, "LO", "RF+2*LO"},
                                           ProductCase{-1, "RF", 1, "LO", "LO"}));

// The bare prefix keeps a zero as "0*"; leaving out a zero term is up to ProductText.
TEST(CoefPrefix, Forms) {
    EXPECT_EQ(CoefPrefix(1), "");
    EXPECT_EQ(CoefPrefix(-1), "-");
    EXPECT_EQ(CoefPrefix(2), "2*");
    EXPECT_EQ(CoefPrefix(-3), "-3*");
    EXPECT_EQ(CoefPrefix(0), "0*");
}

TEST(ShadeColor, FourColours) {
    EXPECT_EQ(ShadeColor(0), 14140225);
    EXPECT_EQ(ShadeColor(1), 15456085);
    EXPECT_EQ(ShadeColor(2), 8576180);
    EXPECT_EQ(ShadeColor(3), 9892040);
}

} // namespace
} // namespace tarnwick
