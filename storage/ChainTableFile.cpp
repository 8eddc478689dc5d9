#include "storage/ChainTableFile.h"

#include "engine/NumberFormat.h"
#include "engine/SpurReport.h"
#include "engine/TextConvert.h"
#include "storage/AtomicFile.h"

namespace tarnwick {

namespace {

std::string Optional(const std::optional<double>& value) {
    return value ? RoundTrip(*value) : std::string();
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

std::string BandName(const TBands& bands, std::int32_t band) {
    return CsvField(bands.at(static_cast<std::size_t>(band)).Name);
}

std::string EntryLine(const TChainEntry& entry, const TBands& bands) {
    const TRoofingEntry& roofing = entry.Roofing;
    std::string poles;
    if (roofing.PolesInBand)
        poles = "in band";
    else if (roofing.Poles)
        poles = std::to_string(*roofing.Poles);
    return BandName(bands, entry.Band) + ',' + SecondKindText(roofing.Kind) + ',' +
           RoundTrip(roofing.AtIF1) + ',' + RoundTrip(entry.FreqLo) + ',' +
           RoundTrip(entry.FreqHi) + ',' +
           ProductText(roofing.HarmSig, "IF1", roofing.HarmLO, "LO2") + ',' +
           std::to_string(roofing.Order) + (entry.InBand ? ",1," : ",0,") +
           Optional(roofing.Level) + ',' + Optional(roofing.Required) + ',' + poles + '\n';
}

std::string BirdieLine(const TBirdie& birdie, const TBands& bands) {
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
        if (const auto* entry = std::get_if<const TChainEntry*>(&row))
            text += EntryLine(**entry, bands);
        else
            text += BirdieLine(*std::get<const TBirdie*>(row), bands);
    }
    return text;
}

void SaveChainTable(const std::string& fileName, std::span<const TChainTableRow> rows,
                    const TBands& bands, std::string_view comment) {
    if (const std::error_code error =
            WriteFileAtomically(fileName, ChainTableText(rows, bands, comment)))
        throw TError("Cannot create file \"" + fileName + "\". " + error.message());
}

} // namespace tarnwick
