#include "storage/ResponseTableFile.h"
#include "engine/Error.h"

#include "engine/NumberFormat.h"
#include "engine/TextConvert.h"
#include "storage/AtomicFile.h"

namespace tarnwick {

namespace {

std::string Optional(const std::optional<double>& value) {
    return value ? RoundTrip(*value) : std::string();
}

std::string PolesText(const TResponse& entry) {
    if (entry.PolesInBand)
        return "in band";
    return entry.Poles ? std::to_string(*entry.Poles) : std::string();
}

// A field as CSV writes it: quoted, its quotes doubled, when it holds a comma, quote or line break.
std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

std::string ResponseTableText(std::span<const TResponse* const> entries, const TBands& bands,
                              std::string_view comment) {
    std::string text;
    if (!comment.empty())
        text.append("# ").append(comment).append("\n");
    text += "Band,Side,Kind,Product,FreqLo_MHz,FreqHi_MHz,Order,Level_dBc,Required_dB,Poles,InBand,"
            "Rejection_dB,Margin_dB,BeyondData\n";
    for (const TResponse* entry : entries) {
        text += CsvField(bands.at(static_cast<std::size_t>(entry->Band)).Name) + ',';
        text += entry->IsRX ? "RX," : "TX,";
        text += KindText(entry->Kind);
        text += ',' + ResponseProduct(*entry);
        text += ',' + RoundTrip(entry->FreqLo);
        text += ',' + RoundTrip(entry->FreqHi);
        text += ',' + std::to_string(entry->Order);
        text += ',' + Optional(entry->Level);
        text += ',' + Optional(entry->Required);
        text += ',' + PolesText(*entry);
        text += entry->InBand ? ",1" : ",0";
        // What the band's filter gives, where it has one.
        text += ',' + Optional(entry->Rejection);
        text += ',' + Optional(entry->Margin);
        text += entry->Rejection ? (entry->BeyondData ? ",1\n" : ",0\n") : ",\n";
    }
    return text;
}

void SaveResponseTable(const std::string& fileName, std::span<const TResponse* const> entries,
                       const TBands& bands, std::string_view comment) {
    if (const std::error_code error =
            WriteFileAtomically(fileName, ResponseTableText(entries, bands, comment)))
        throw TError("Cannot create file \"" + fileName + "\". " + error.message());
}

} // namespace tarnwick
