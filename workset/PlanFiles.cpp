/*
 * Forwards requests for map, mixer table and filter curve files to the storage functions and lets
 * their errors through. Only the built-in map is put together here, from default settings and the
 * built-in bands.
 */
#include "workset/PlanFiles.h"

#include "storage/BuiltInPlan.h"
#include "storage/FilterCurveFile.h"

namespace tarnwick {

TBandMap OpenMapFile(const std::string& fileName) {
    return ReadBandsMap(fileName);
}

TBandMap OpenExistingMapFile(const std::string& fileName) {
    return ReadExistingBandsMap(fileName);
}

void SaveMapFile(const std::string& fileName, const TBandMap& map) {
    WriteBandsMap(fileName, map);
}

std::string DefaultMapFile(const std::string& folder) {
    return DefaultMapPath(folder);
}

TBandMap BuiltInMap() {
    return TBandMap{TMapSettings{}, BuiltInPlan()};
}

TMixerTable OpenMixerTableFile(const std::string& fileName, TTableRows rows) {
    return ReadMixerTable(fileName, rows);
}

void SaveMixerTableFile(const std::string& fileName, const TMixerTable& table) {
    WriteMixerTable(fileName, table);
}

TFilterCurve OpenFilterCurveFile(const std::string& fileName) {
    return ReadFilterCurve(fileName);
}

} // namespace tarnwick
