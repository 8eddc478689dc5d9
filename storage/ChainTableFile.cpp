/*
 * Formats chain entries and birdies as CSV lines and saves them. ChainTableText picks the line
 * function by the pointer each row holds, and SaveChainTable has the whole text built before any
 * file is written. Rows only point at their data, which must outlive the call. Both line functions
 * must fill the same eleven columns as the header.
 */
#include "storage/ChainTableFile.h"

#include "engine/NumberFormat.h"
#include "engine/SpurReport.h"
#include "storage/AtomicFile.h"
#include "storage/CsvFields.h"

namespace tarnwick {

namespace {

// An index outside the list throws std::out_of_range from at(), a negative one too, since the cast
// makes it huge.
std::string BandName(const TBands& bands, std::int32_t band) {
    return CsvField(bands.at(static_cast<std::size_t>(band)).Name);
}

std::string EntryLine(const TChainEntry& entry, const TBands& bands) {
    const TRoofingEntry& roofing = entry.Roofing;
    return BandName(bands, entry.Band) + ',' + SecondKindText(roofing.Kind) + ',' +
           RoundTrip(roofing.AtIF1) + ',' + RoundTrip(entry.FreqLo) + ',' +
           RoundTrip(entry.FreqHi) + ',' +
           ProductText(roofing.HarmSig, "IF1", roofing.HarmLO, "LO2") + ',' +
           std::to_string(roofing.Order) + (entry.InBand ? ",1," : ",0,") +
           OptionalNumberField(roofing.Level) + ',' + OptionalNumberField(roofing.Required) + ',' +
           PolesField(roofing.Poles, roofing.PolesInBand) + '\n';
}

std::string BirdieLine(const TBirdie& birdie, const TBands& bands) {
    // The empty field after "birdie" is AtIF1_MHz; the ending ",1,,," sets InBand and leaves
    // level, requirement and poles empty.
    return BandName(bands, birdie.Band) + ",birdie,," + RoundTrip(birdie.Tuned) + ',' +
           RoundTrip(birdie.Tuned) + ',' +
           ProductText(birdie.HarmLO1, "LO1", birdie.HarmLO2, "LO2") + ',' +
           std::to_string(birdie.Order) + ",1,,,\n";
}

} // namespace

std::string ChainTableText(std::span<const TChainTableRow> rows, const TBands& bands,
                           std::string_view comment) {
    std::string text;
    if (!comment.empty())
        text.append("# ").append(comment).append("\n");
    text += "Band,Kind,AtIF1_MHz,FreqLo_MHz,FreqHi_MHz,Product,Order,InBand,Level_dBc,"
            "Required_dB,Poles\n";
    for (const TChainTableRow& row : rows) {
        // The variant holds pointers, so get_if gives a pointer to a pointer, hence the double
        // dereference.
        if (const auto* entry = std::get_if<const TChainEntry*>(&row))
            text += EntryLine(**entry, bands);
        else
            text += BirdieLine(*std::get<const TBirdie*>(row), bands);
    }
    return text;
}

void SaveChainTable(const std::string& fileName, std::span<const TChainTableRow> rows,
                    const TBands& bands, std::string_view comment) {
    SaveFileAtomically(fileName, ChainTableText(rows, bands, comment));
}

} // namespace tarnwick
