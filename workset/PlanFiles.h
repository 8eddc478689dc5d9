#pragma once

#include "engine/BandFilter.h"
#include "engine/Error.h"
#include "engine/MixerTable.h"
#include "storage/BandMapFile.h"
#include "storage/MixerTableFile.h"

#include <string>

namespace tarnwick {

// The files a front end opens and saves for a plan: band maps, mixer spur tables and filter
// curves. Each is read whole before anything is taken, so a bad file changes nothing; each fails
// (TError, TFileError) with the message of the file and its fault.

// A band map file; a missing one is an empty map (ReadBandsMap).
TBandMap OpenMapFile(const std::string& fileName);
// The same for a map named outside the window, where a missing file is far more likely mistyped
// than new: it fails (ReadExistingBandsMap).
TBandMap OpenExistingMapFile(const std::string& fileName);
// Writes the map into the file, keeping everything else the file holds, in one step.
void SaveMapFile(const std::string& fileName, const TBandMap& map);
// "default.ifm" in the given folder.
std::string DefaultMapFile(const std::string& folder);
// The built-in plan with the default settings, as a map.
TBandMap BuiltInMap();

// A mixer spur table file with its rows as given (ReadMixerTable).
TMixerTable OpenMixerTableFile(const std::string& fileName, TTableRows rows);
// Writes a table file, tab-separated for ".tsv" and ".txt", else comma-separated, in one step.
void SaveMixerTableFile(const std::string& fileName, const TMixerTable& table);

// A band filter's measured curve: Touchstone, CSV or TSV (ReadFilterCurve).
TFilterCurve OpenFilterCurveFile(const std::string& fileName);

} // namespace tarnwick
