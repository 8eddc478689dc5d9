/*
 * Checks that the filter requirements of a plan come out the same whether they are found in one
 * list, visited band by band or asked for a single band. FindFilterRequirements gives the whole
 * list as the reference; the parts from ForEachBandRequirements and BandRequirements must join up
 * to it in the same order. A part counts its entries from 0, so its indices have to be shifted
 * before they are compared.
 */
#include "PublishedTable.h"
#include "engine/Error.h"
#include "engine/FilterRequirements.h"
#include "storage/BuiltInPlan.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::PublishedMixer;

// Shifts a band's figures to count in the whole list, whose entries of that band begin at first.
TBandFilterNeeds CountedFrom(TBandFilterNeeds needs, std::size_t first) {
    // Worst is an index into Entries: if 12 entries come before this band, its entry 3 is entry 15
    // of the whole list. The needs are taken by value, so the caller's copy keeps its own
    // counting.
    for (TSidePoles* side : {&needs.Rx, &needs.Tx})
        if (side->Worst)
            *side->Worst += first;
    if (needs.Verdict && needs.Verdict->Worst)
        *needs.Verdict->Worst += first;
    return needs;
}

class BandByBand : public ::testing::TestWithParam<double> {
  protected:
    BandByBand() {
        Bands = BuiltInPlan();
        UpdateBandLimits(Bands, static_cast<std::int32_t>(GetParam() * 1000), 3, gmPercent);
        // One band is left unselected, and another gets a filter so that a Verdict with its own
        // index is compared as well.
        Bands[3].Selected = false;
        Bands[5].Filter =
            TBandFilter{TButterworthModel{5, Bands[5].FMin - 100.0, Bands[5].FMax + 100.0}, ""};
        Settings.IFMHz = GetParam();
        Settings.Mixer = &Mixer;
    }

    TMixer Mixer = PublishedMixer();
    TBands Bands;
    TRequirementSettings Settings;
};

TEST_P(BandByBand, VisitsAreTheWholeListCutAtEachBand) {
    const TFilterRequirements whole = FindFilterRequirements(Bands, Settings);
    TFilterRequirements joined;
    ForEachBandRequirements(Bands, Settings, [&](const TFilterRequirements& band) {
        // A failed ASSERT returns from this lambda only; the visits go on.
        ASSERT_EQ(band.Bands.size(), 1u);
        for (const TResponse& r : band.Entries)
            EXPECT_EQ(r.Band, band.Bands[0].Band);
        // The shift must be taken before the band's entries are appended, while the size still
        // equals the index of its first entry.
        joined.Bands.push_back(CountedFrom(band.Bands[0], joined.Entries.size()));
        joined.Entries.insert(joined.Entries.end(), band.Entries.begin(), band.Entries.end());
    });
    EXPECT_EQ(joined.Entries, whole.Entries);
    EXPECT_EQ(joined.Bands, whole.Bands);
}

TEST_P(BandByBand, OneBandIsItsPartOfTheWholeList) {
    const TFilterRequirements whole = FindFilterRequirements(Bands, Settings);
    // Running start of the next band's entries in the whole list; a band without requirements does
    // not move it.
    std::size_t first = 0;
    for (std::size_t band = 0; band < Bands.size(); ++band) {
        const TFilterRequirements one = BandRequirements(Bands, Settings, band);
        if (one.Bands.empty()) {
            EXPECT_TRUE(one.Entries.empty()) << band;
            continue;
        }
        ASSERT_EQ(one.Bands.size(), 1u);
        EXPECT_EQ(one.Bands[0].Band, static_cast<std::int32_t>(band));
        const auto begin = whole.Entries.begin() + static_cast<std::ptrdiff_t>(first);
        EXPECT_TRUE(std::equal(one.Entries.begin(), one.Entries.end(), begin,
                               begin + static_cast<std::ptrdiff_t>(one.Entries.size())))
            << band;
        first += one.Entries.size();
    }
    // Nothing of the whole list may be left over after the last band.
    EXPECT_EQ(first, whole.Entries.size());
}

INSTANTIATE_TEST_SUITE_P(FilterRequirements, BandByBand, ::testing::Values(0.455, 8.867, 45.0));

TEST(FilterRequirements, BandByBandFailsAtAnIFOfZeroBeforeAnyVisit) {
    TRequirementSettings settings;
    settings.IFMHz = 0;
    bool visited = false;
    EXPECT_THROW(ForEachBandRequirements(BuiltInPlan(), settings,
                                         [&](const TFilterRequirements&) { visited = true; }),
                 TError);
    // The IF is checked up front, so a caller never sees some bands handled before the error.
    EXPECT_FALSE(visited);
    EXPECT_THROW(BandRequirements(BuiltInPlan(), settings, 0), TError);
}

} // namespace
} // namespace tarnwick
