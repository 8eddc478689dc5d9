#pragma once

#include "JsonOutput.h"
#include "engine/SecondStage.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

namespace tarnwick {

// The second stage's entries as roofing, chain and birdies write them: tab-separated fields, every
// field present (frequencies in MHz, read back as the same double; Level, Required and Poles
// empty without a mixer table), or a JSON object with the same names, numbers as numbers (null
// without a figure) and PolesInBand beside Poles.

// AtIF1 HarmSig HarmLO Sign Order Kind Level Required Poles
std::string RoofingLine(const TRoofingEntry& entry);
nlohmann::ordered_json RoofingJson(const TRoofingEntry& entry);

// Band AtIF1 FreqLo FreqHi HarmSig HarmLO Sign Order Kind InBand Level Required Poles
std::string ChainLine(const TChainEntry& entry);
nlohmann::ordered_json ChainJson(const TChainEntry& entry);

// Band Tuned HarmLO1 HarmLO2 Sign Order
std::string BirdieLine(const TBirdie& birdie);
nlohmann::ordered_json BirdieJson(const TBirdie& birdie);

// The entries one a line, or as a JSON array of objects.
template <typename TEntry>
void WriteEntries(std::ostream& out, bool json, const std::vector<TEntry>& entries,
                  std::string (*line)(const TEntry&),
                  nlohmann::ordered_json (*object)(const TEntry&)) {
    if (json) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const TEntry& entry : entries)
            array.push_back(object(entry));
        WriteJson(out, array);
        return;
    }
    std::string text;
    for (const TEntry& entry : entries)
        text += line(entry) + '\n';
    out << text;
}

} // namespace tarnwick
