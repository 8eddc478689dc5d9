#pragma once

#include "BandPlan.h"
#include "BuiltInPlan.h"

#include <string>

namespace tarnwick {

// One complete working set as a band map (.ifm) file holds it.
struct TBandMap {
    TMapSettings Settings;
    TBands Bands; // stored fields only; guard ranges 0, not feasible

    bool operator==(const TBandMap&) const = default;
};

// Reads a band map. A missing file or key gives the defaults. Fails (TError) with
// "'<text>' is not a valid integer value", "'<text>' is not a valid boolean value" or
// "Range check error" (a negative Count, or one too large to be a real plan).
TBandMap ReadBandsMap(const std::string& fileName);

// Writes the settings and bands into the file, keeping everything else it holds. The new
// content replaces the old file in one step; on failure (TError "Unable to write to <name>")
// the previous file is left as it was.
void WriteBandsMap(const std::string& fileName, const TBandMap& map);

// "default.ifm" in the given folder (the executable's).
std::string DefaultMapPath(const std::string& folder);

} // namespace tarnwick
