/*
 * Writes filter responses as CSV, building the whole text in memory before the file is replaced.
 * Each entry points to its band by index, and fields without a figure stay empty so that the
 * columns keep their places.
 */
#include "storage/ResponseTableFile.h"

#include "engine/NumberFormat.h"
#include "storage/AtomicFile.h"
#include "storage/CsvFields.h"

namespace tarnwick {

std::string ResponseTableText(std::span<const TResponse* const> entries, const TBands& bands,
                              std::string_view comment) {
    std::string text;
    // The comment must be a single line, since just its start is marked with "# ".
    if (!comment.empty())
        text.append("# ").append(comment).append("\n");
    text += "Band,Side,Kind,Product,FreqLo_MHz,FreqHi_MHz,Order,Level_dBc,Required_dB,Poles,InBand,"
            "Rejection_dB,Margin_dB,BeyondData\n";
    for (const TResponse* entry : entries) {
        // at() throws for an index outside the bands; a negative one becomes a huge size_t and is
        // caught the same way.
        text += CsvField(bands.at(static_cast<std::size_t>(entry->Band)).Name) + ',';
        text += entry->IsRX ? "RX," : "TX,";
        text += KindText(entry->Kind);
        text += ',' + ResponseProduct(*entry);
        text += ',' + RoundTrip(entry->FreqLo);
        text += ',' + RoundTrip(entry->FreqHi);
        text += ',' + std::to_string(entry->Order);
        text += ',' + OptionalNumberField(entry->Level);
        text += ',' + OptionalNumberField(entry->Required);
        text += ',' + PolesField(entry->Poles, entry->PolesInBand);
        text += entry->InBand ? ",1" : ",0";
        // What the band's filter gives, where it has one.
        text += ',' + OptionalNumberField(entry->Rejection);
        text += ',' + OptionalNumberField(entry->Margin);
        // Rejection decides whether the last field is filled: without one, BeyondData is left
        // empty rather than written as 0.
        text += entry->Rejection ? (entry->BeyondData ? ",1\n" : ",0\n") : ",\n";
    }
    return text;
}

void SaveResponseTable(const std::string& fileName, std::span<const TResponse* const> entries,
                       const TBands& bands, std::string_view comment) {
    SaveFileAtomically(fileName, ResponseTableText(entries, bands, comment));
}

} // namespace tarnwick
