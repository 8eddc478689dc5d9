/*
 * Checks the text that ResponseTableText builds from responses and bands, and that
 * SaveResponseTable puts that same text into a file. Entries and Bands make the fixed input, and
 * the tests pass pointers into the entries, so the order of the pointers sets the order of the
 * rows. The layout is spelled out in full once; the save test then takes ResponseTableText itself
 * as its reference.
 */
#include "storage/ResponseTableFile.h"
#include "engine/Error.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::ReadBytes;
using testing::TTempFolder;

// The image with a table, an emission in band without one, and an entry no filter can reject.
std::vector<TResponse> Entries() {
    TResponse image;
    image.FreqLo = 25.734;
    image.FreqHi = 26.25;
    image.HarmSig = 1;
    image.HarmLO = -1;
    image.Sign = 1;
    image.Order = 2;
    image.Kind = TResponseKind::rkImage;
    image.Level = 0;
    image.Required = 70;
    image.Poles = 4;
    // Level, Required, Poles and the three rejection values are left as constructed, and the
    // expected row has blank cells for them.
    TResponse emission;
    emission.IsRX = false;
    emission.FreqLo = emission.FreqHi = 8.867;
    emission.HarmSig = 1;
    emission.Order = 1;
    emission.Kind = TResponseKind::rkIF;
    emission.InBand = true;
    emission.Band = 1;
    // Copied before the rejection values are added to image below, so this entry has none and its
    // last three cells are blank. Moving the copy after them would change the expected text.
    TResponse inBand = image;
    inBand.Kind = TResponseKind::rkNone;
    inBand.HarmSig = 3;
    inBand.Level = -62.5;
    inBand.Required = 49.1;
    inBand.Poles.reset();
    inBand.PolesInBand = true;
    inBand.InBand = true;
    // The image with a band filter, reaching beyond its curve.
    image.Rejection = 75.5;
    image.Margin = 5.5;
    image.BeyondData = true;
    return {image, emission, inBand};
}

// Band 0 a plain name, band 1 one that CSV must quote.
TBands Bands() {
    TBands bands(2);
    bands[0].Name = "40m";
    bands[1].Name = "2 m, \"wide\"";
    return bands;
}

TEST(ResponseTableText, OneLinePerEntryInTheOrderGivenUnderTheCommentAndHeader) {
    const std::vector<TResponse> entries = Entries();
    // The order 2, 0, 1 differs from that of the vector, so a table written in vector order would
    // fail.
    const std::vector<const TResponse*> order{&entries[2], &entries[0], &entries[1]};
    const std::string lines =
        "Band,Side,Kind,Product,FreqLo_MHz,FreqHi_MHz,Order,Level_dBc,Required_dB,Poles,InBand,"
        "Rejection_dB,Margin_dB,BeyondData\n"
        "40m,RX,,3*RF-LO=IF,25.734,26.25,2,-62.5,49.1,in band,1,,,\n"
        "40m,RX,image,RF-LO=IF,25.734,26.25,2,0,70,4,0,75.5,5.5,1\n"
        "\"2 m, \"\"wide\"\"\",TX,IF,IF,8.867,8.867,1,,,,1,,,\n";
    EXPECT_EQ(ResponseTableText(order, Bands()), lines);
    EXPECT_EQ(ResponseTableText(order, Bands(), "Map: a.ifm   Band: 40m"),
              "# Map: a.ifm   Band: 40m\n" + lines);
}

TEST(SaveResponseTable, WritesTheTextAndReportsAFileItCannotCreate) {
    const TTempFolder folder;
    const std::vector<TResponse> entries = Entries();
    const std::vector<const TResponse*> order{&entries[0]};
    const std::string name = folder.Path("filters.csv");
    SaveResponseTable(name, order, Bands(), "Band: 40m");
    EXPECT_EQ(ReadBytes(name), ResponseTableText(order, Bands(), "Band: 40m"));
    const std::string missing = folder.Path("no/such/folder/filters.csv");
    EXPECT_THROW(SaveResponseTable(missing, order, Bands()), TError);
}

} // namespace
} // namespace tarnwick
