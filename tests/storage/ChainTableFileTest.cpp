#include "storage/ChainTableFile.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// The second image of a band "160, top" (its name quoted for the comma) with a table, and a
// birdie on the same band.
TEST(ChainTableText, EntriesAndBirdiesUnderTheCommentInTheOrderGiven) {
    TBands bands(1);
    bands[0].Name = "160, top";
    TChainEntry entry;
    entry.Band = 0;
    entry.Roofing.AtIF1 = 9.777;
    entry.Roofing.HarmSig = 1;
    entry.Roofing.HarmLO = -1;
    entry.Roofing.Sign = 1;
    entry.Roofing.Order = 2;
    entry.Roofing.Kind = TResponseKind::rkImage;
    entry.Roofing.Level = 0;
    entry.Roofing.Required = 70;
    entry.Roofing.Poles = 2;
    entry.FreqLo = 0.89;
    entry.FreqHi = 1.09;
    TBirdie birdie;
    birdie.Band = 0;
    birdie.Tuned = 1.852;
    birdie.HarmLO1 = 7;
    birdie.HarmLO2 = -8;
    birdie.Sign = -1;
    birdie.Order = 15;
    const std::vector<TChainTableRow> rows{&entry, &birdie};
    EXPECT_EQ(ChainTableText(rows, bands, "Map: x.ifm"),
              "# Map: x.ifm\n"
              "Band,Kind,AtIF1_MHz,FreqLo_MHz,FreqHi_MHz,Product,Order,InBand,Level_dBc,"
              "Required_dB,Poles\n"
              "\"160, top\",second image,9.777,0.89,1.09,IF1-LO2,2,0,0,70,2\n"
              "\"160, top\",birdie,,1.852,1.852,7*LO1-8*LO2,15,1,,,\n");
}

} // namespace
} // namespace tarnwick
