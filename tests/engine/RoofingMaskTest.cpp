/*
 * Checks how a list of roofing filter entries is condensed into a passband, a rejection mask with
 * a pole count, and the entries that set the mask within a stretch. Frequencies in entries and
 * results are in MHz.
 */
#include "engine/RoofingMask.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TRoofingEntry Entry(double atIF1, std::optional<double> required, std::optional<std::int64_t> poles,
                    bool inBand = false) {
    TRoofingEntry entry;
    entry.AtIF1 = atIF1;
    entry.Required = required;
    entry.Poles = poles;
    entry.PolesInBand = inBand;
    return entry;
}

TEST(RoofingMask, EdgesLieHalfTheBandwidthEitherSideOfIF1) {
    TSecondStage stage;
    stage.Bandwidth = 15;
    // Bandwidth and IF1 go in as kHz: half of 15 is 7.5 kHz, so the edges are 45 - 0.0075 and 45 +
    // 0.0075 MHz.
    const TPassband passband = RoofingPassband(stage, 45000);
    EXPECT_DOUBLE_EQ(static_cast<double>(passband.P1), 44.9925);
    EXPECT_DOUBLE_EQ(static_cast<double>(passband.P2), 45.0075);
}

TEST(RoofingMask, EntriesNeedingRejectionAreSpikesJoinedAtOneFrequency) {
    // Entries asking 0 dB or nothing drop out. The two at 45.91 become one zero-width spike with
    // the larger demand, 70, and the result ascends although the input does not.
    const std::vector<TRoofingEntry> entries{Entry(45.91, 60, 3), Entry(30, 20, 1),
                                             Entry(45.91, 70, 4), Entry(12, 0, 0),
                                             Entry(8, std::nullopt, std::nullopt)};
    const TRoofingNeeds needs = RoofingNeedsOf(entries);
    EXPECT_EQ(needs.Mask, (TMask{{30, 30, 20}, {45.91, 45.91, 70}}));
    EXPECT_EQ(needs.Poles, 4);
    EXPECT_FALSE(needs.InBand);
}

TEST(RoofingMask, AnEntryWithinTheEdgesLeavesNoPoleCount) {
    // One entry inside the passband is enough to withhold the count, even though the other has 3
    // poles.
    const std::vector<TRoofingEntry> entries{Entry(45.91, 60, 3),
                                             Entry(45.001, 50, std::nullopt, true)};
    const TRoofingNeeds needs = RoofingNeedsOf(entries);
    EXPECT_TRUE(needs.InBand);
    EXPECT_FALSE(needs.Poles);
}

TEST(RoofingMask, TheEntriesAskingMostInAStretchSetIt) {
    // The demands inside the stretch are 60, 70 and 70, so both entries at 70 are reported by
    // index; the 90 at 47 MHz lies outside.
    const std::vector<TRoofingEntry> entries{Entry(45.91, 60, 3), Entry(45.92, 70, 4),
                                             Entry(45.93, 70, 4), Entry(47, 90, 6)};
    const TMaskSetting setting = RoofingMaskSetting(entries, 45.9, 45.95);
    EXPECT_EQ(setting.Required, 70);
    EXPECT_EQ(setting.Entries, (std::vector<std::size_t>{1, 2}));
    EXPECT_TRUE(RoofingMaskSetting(entries, 50, 60).Entries.empty());
}

} // namespace
} // namespace tarnwick
