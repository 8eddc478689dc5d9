#include "SpurReport.h"
#include "WorkedExample.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::WorkedExampleIF;
using testing::WorkedExamplePlan;
using testing::WorkedExampleSpurs;

struct Row {
    std::int32_t shade;
    const char* band;
    const char* mode;
    const char* spurFreq;
    const char* loFreq;
    const char* order;
    const char* product;
    const char* details;
};

// The nine rows of the worked example, folded, in frequency order.
const Row Folded[] = {
    {0, "160", "RX", "1.970", "10.837", "11+", "10*RF-LO", "10*1.970-10.837"},
    {2, "80", "RX", "3.547", "12.414", "7+", "6*RF-LO", "6*3.547-12.414"},
    {0, "40", "RX", "7.094", "15.961", "11+", "8*RF-3*LO", "8*7.094-3*15.961"},
    {2, "20", "RX", "14.187", "5.320", "9+", "7*LO-2*RF", "7*5.320-2*14.187"},
    {1, "17", "TX", "17.734", "any", "2", "2*IF", "2*8.867"},
    {1, "17", "TX", "18.402...18.602", "9.201...9.301", "2", "2*LO", "2*LO"},
    {3, "15", "TX", "21.931...22.093", "12.133...12.174", "7", "4*LO-3*IF", "4*LO-3*8.867"},
    {1, "10", "RX/TX", "29.399...30.591", "19.133...19.729", "3", "2*LO-RF", "2*19.133-29.399"},
    {0, "10", "RX", "29.557", "20.690", "15", "9*LO-6*RF", "9*20.690-6*29.557"},
};

void ExpectRow(const TBadFreqInfo& actual, const Row& expected) {
    EXPECT_EQ(actual.Shade, expected.shade);
    EXPECT_EQ(actual.BandName, expected.band);
    EXPECT_EQ(actual.Mode, expected.mode);
    EXPECT_EQ(actual.SpurFreq, expected.spurFreq);
    EXPECT_EQ(actual.LOFreq, expected.loFreq);
    EXPECT_EQ(actual.OrderText, expected.order);
    EXPECT_EQ(actual.Product, expected.product);
    EXPECT_EQ(actual.Details, expected.details);
}

TBadFreqInfos WorkedReport(bool showAll, bool sortByOrder) {
    return BuildReport(WorkedExampleSpurs(), WorkedExamplePlan(), WorkedExampleIF, showAll,
                       sortByOrder);
}

TEST(BuildReport, WorkedExampleFolded) {
    const TBadFreqInfos rows = WorkedReport(false, false);
    ASSERT_EQ(rows.size(), 9u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        ExpectRow(rows[i], Folded[i]);
    }
}

TEST(BuildReport, WorkedExampleShowAll) {
    const TBadFreqInfos rows = WorkedReport(true, false);
    ASSERT_EQ(rows.size(), 13u);
    // The folded partners follow their rows, same band, same shade, no "+".
    const std::size_t partners[] = {1, 3, 5, 7};
    for (std::size_t p : partners) {
        EXPECT_EQ(rows[p].BandName, rows[p - 1].BandName);
        EXPECT_EQ(rows[p].Shade, rows[p - 1].Shade);
    }
    for (const TBadFreqInfo& r : rows)
        EXPECT_EQ(r.OrderText.find('+'), std::string::npos);
    EXPECT_EQ(rows[1].Product, "3*LO-12*RF");
    EXPECT_EQ(rows[7].Product, "4*RF-9*LO");
}

TEST(BuildReport, WorkedExampleSortedByOrder) {
    const TBadFreqInfos rows = WorkedReport(false, true);
    const int sourceRow[] = {5, 6, 8, 2, 7, 4, 1, 3, 9};
    const int shades[] = {3, 3, 1, 2, 3, 0, 2, 2, 0};
    ASSERT_EQ(rows.size(), 9u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        Row expected = Folded[sourceRow[i] - 1];
        expected.shade = shades[i];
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
    void Receive(double f, int m, int n) { AddSpur(Spurs, 0, m, n, f, 0, 1, true, false); }
    void Transmit(double lo, double hi, int m, int n) {
        AddSpur(Spurs, 0, m, n, lo, hi, 1, std::abs(m) == 1, true);
    }
    TBadFreqInfos Build() { return BuildReport(Spurs, Bands, 8.867, false, false); }
};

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
    Receive(1.9, 5, -1);
    const TBadFreqInfos rows = Build();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Mode, "RX");
    EXPECT_EQ(rows[1].Mode, "TX");
    // The third entry is folded; the last row is a transmit row, so no "+".
    EXPECT_EQ(rows[1].OrderText, "3");
}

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
