// The reference reproduces the documented worked example on its own, so that agreement with the
// engine means agreement with the documented rules and not a shared mistake.
#include "ReferencePlan.h"
#include "ReferenceReport.h"
#include "ReferenceSearch.h"

#include "WorkedExample.h"
#include "storage/BuiltInPlan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarnwick::reference {
namespace {

// Both operands are exact, so the division rounds once and gives the double nearest to 8.867.
constexpr double IFMHz = 8867 / 1000.0;

TBands ExamplePlan() {
    TBands bands = BuiltInPlan();
    // Gap mode 0 reads the 3 as percent. The qualifier picks the plain implementation, since the
    // engine has a function of the same name in the enclosing namespace.
    reference::UpdateBandLimits(bands, 8867, 3, 0);
    return bands;
}

// Frequencies are in MHz, and Band is a zero-based index into the plan. Order is not stored,
// because ExpectSpurs derives it from M and N.
struct ExpectedSpur {
    std::int32_t Band;
    double FreqLo;
    double FreqHi;
    std::int32_t M;
    std::int32_t N;
    std::int32_t Transform;
    bool IsRX;
    bool IsTX;
};

// Receive entries solve M*RF + N*LO = IF. For entry 1, RF = 1.970444 and LO = RF + IF = 10.837444,
// so 19.70444 - 10.837444 = 8.867; entry 2 reaches the same RF with -12 and 3. Transmit entries
// span M*IF + N*LO, so entry 9 is the single frequency 2 * 8.867 = 17.734. An entry that is
// receive only has FreqHi 0.
const std::vector<ExpectedSpur> Thirteen{
    {0, 1.970444, 0, 10, -1, 1, true, false},
    {0, 1.970444, 0, -12, 3, 1, true, false},
    {1, 3.546800, 0, 6, -1, 1, true, false},
    {1, 3.546800, 0, -8, 3, 1, true, false},
    {2, 7.093600, 0, 8, -3, 1, true, false},
    {2, 7.093600, 0, -10, 5, 1, true, false},
    {4, 14.187200, 0, -2, 7, 2, true, false},
    {4, 14.187200, 0, 4, -9, 2, true, false},
    {5, 17.734000, 17.734000, 2, 0, 2, false, true},
    {5, 18.402000, 18.602000, 0, 2, 2, false, true},
    {6, 21.931000, 22.093000, -3, 4, 2, false, true},
    {8, 29.399000, 30.591000, -1, 2, 2, true, true},
    {8, 29.556667, 0, -6, 9, 2, true, false},
};

// The entries are numbered from 1 and listed in the order the search must return them. The size
// check leaves this helper before a shorter or longer result could be indexed.
void ExpectSpurs(const TSpurs& spurs, const std::vector<std::size_t>& entries) {
    ASSERT_EQ(spurs.size(), entries.size());
    for (std::size_t i = 0; i < spurs.size(); ++i) {
        const ExpectedSpur& e = Thirteen[entries[i] - 1];
        const TSpur& s = spurs[i];
        EXPECT_EQ(s.Band, e.Band) << "entry " << entries[i];
        // The table is rounded to six decimals, so half of the last place is allowed: the exact
        // 1.9704444... differs from 1.970444 by about 4.4e-7.
        EXPECT_NEAR(s.FreqLo, e.FreqLo, 5e-7) << "entry " << entries[i];
        EXPECT_NEAR(s.FreqHi, e.FreqHi, 5e-7) << "entry " << entries[i];
        EXPECT_EQ(s.HarmSig, e.M) << "entry " << entries[i];
        EXPECT_EQ(s.HarmLO, e.N) << "entry " << entries[i];
        EXPECT_EQ(s.Order, std::abs(e.M) + std::abs(e.N)) << "entry " << entries[i];
        EXPECT_EQ(s.Transform, e.Transform) << "entry " << entries[i];
        EXPECT_EQ(s.IsRX, e.IsRX) << "entry " << entries[i];
        EXPECT_EQ(s.IsTX, e.IsTX) << "entry " << entries[i];
    }
}

TEST(ReferenceWorkedExample, GuardRanges) {
    const TBands bands = ExamplePlan();
    // Limits in kHz, in plan order. They also bound the transmit entries: the 30591 of the last
    // band is the 30.591 MHz at which entry 12 ends.
    const std::vector<std::pair<std::int32_t, std::int32_t>> guards{
        {1746, 2060},   {3395, 3914},   {6790, 7416},   {9797, 10454}, {13580, 14780},
        {17526, 18713}, {20370, 22093}, {24144, 25739}, {27160, 30591}};
    for (std::size_t i = 0; i < guards.size(); ++i) {
        EXPECT_EQ(bands[i].GuardMin, guards[i].first) << bands[i].Name;
        EXPECT_EQ(bands[i].GuardMax, guards[i].second) << bands[i].Name;
    }
}

TEST(ReferenceWorkedExample, SearchFindsTheThirteenEntries) {
    const TSpurs spurs = reference::SearchSpurs(ExamplePlan(), IFMHz, 15, 7, TSpurView::svBoth);
    ExpectSpurs(spurs, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    // The tolerance in ExpectSpurs would accept two nearly equal values, so each pair sharing a
    // frequency is compared exactly here.
    for (std::size_t pair : {0u, 2u, 4u, 6u})
        EXPECT_EQ(spurs[pair].FreqLo, spurs[pair + 1].FreqLo) << "entries " << pair + 1;
}

TEST(ReferenceWorkedExample, ViewsAndLowOrdersSelectEntries) {
    const TBands bands = ExamplePlan();
    // Entry 12 is both receive and transmit, so it appears in both views and keeps both flags and
    // its FreqHi in each.
    ExpectSpurs(reference::SearchSpurs(bands, IFMHz, 15, 7, TSpurView::svRX),
                {1, 2, 3, 4, 5, 6, 7, 8, 12, 13});
    ExpectSpurs(reference::SearchSpurs(bands, IFMHz, 15, 7, TSpurView::svTX), {9, 10, 11, 12});
    // With both limits at 2 only the two products of order 2 remain; entry 12, of order 3, already
    // drops out.
    ExpectSpurs(reference::SearchSpurs(bands, IFMHz, 2, 2, TSpurView::svBoth), {9, 10});
}

// The order argument numbers the documented rows from 1, while shades go by position in the
// output, because the same row can get another shade once the report is sorted.
void ExpectRows(const TBadFreqInfos& rows, const std::vector<std::size_t>& order,
                const std::vector<std::int32_t>& shades) {
    ASSERT_EQ(rows.size(), order.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Here testing:: means tarnwick::testing, which hides GoogleTest's global namespace of
        // that name.
        const testing::TWorkedExampleRow& e = testing::WorkedExampleRows[order[i] - 1];
        const TBadFreqInfo& r = rows[i];
        EXPECT_EQ(r.Shade, shades[i]) << "row " << i;
        EXPECT_EQ(r.BandName, e.Band) << "row " << i;
        EXPECT_EQ(r.Mode, e.Mode) << "row " << i;
        EXPECT_EQ(r.SpurFreq, e.SpurFreq) << "row " << i;
        EXPECT_EQ(r.LOFreq, e.LOFreq) << "row " << i;
        EXPECT_EQ(r.OrderText, e.Order) << "row " << i;
        EXPECT_EQ(r.Product, e.Product) << "row " << i;
        EXPECT_EQ(r.Details, e.Details) << "row " << i;
    }
}

TEST(ReferenceWorkedExample, ReportFoldsIntoNineRows) {
    const TBands bands = ExamplePlan();
    const TSpurs spurs = reference::SearchSpurs(bands, IFMHz, 15, 7, TSpurView::svBoth);
    // Four pairs of entries share a frequency and fold, so 13 entries give 9 rows. In the expected
    // shades the 1 marks rows with a transmit part, and the 2 flips when the band changes: rows 8
    // and 9 are one band and differ only in the 1.
    ExpectRows(reference::BuildReport(spurs, bands, IFMHz, false, false),
               {1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 2, 0, 2, 1, 1, 3, 1, 0});
}

TEST(ReferenceWorkedExample, ReportSortedByOrder) {
    const TBands bands = ExamplePlan();
    const TSpurs spurs = reference::SearchSpurs(bands, IFMHz, 15, 7, TSpurView::svBoth);
    // A folded row sorts by its lower order, so row 2 (orders 7 and 11) counts as 7. Rows of equal
    // order keep their earlier sequence, such as 2 before 7 and 1 before 3. The 2 in the shade now
    // flips when the order changes, not the band.
    ExpectRows(reference::BuildReport(spurs, bands, IFMHz, false, true),
               {5, 6, 8, 2, 7, 4, 1, 3, 9}, {3, 3, 1, 2, 3, 0, 2, 2, 0});
}

TEST(ReferenceWorkedExample, ShowAllGivesOneRowPerEntry) {
    const TBands bands = ExamplePlan();
    const TSpurs spurs = reference::SearchSpurs(bands, IFMHz, 15, 7, TSpurView::svBoth);
    const TBadFreqInfos rows = reference::BuildReport(spurs, bands, IFMHz, true, false);
    ASSERT_EQ(rows.size(), 13u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_FALSE(rows[i].PlusAdded) << "row " << i;
        EXPECT_EQ(rows[i].Band, spurs[i].Band) << "row " << i;
    }
    // The halves of a pair belong to one band and are both receive entries, so unfolded they still
    // share a shade.
    for (std::size_t pair : {0u, 2u, 4u, 6u})
        EXPECT_EQ(rows[pair].Shade, rows[pair + 1].Shade) << "rows " << pair;
}

} // namespace
} // namespace tarnwick::reference
