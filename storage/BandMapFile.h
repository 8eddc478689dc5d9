#pragma once

#include "engine/BandPlan.h"
#include "engine/Error.h"
#include "engine/FilterTargets.h"
#include "engine/MixerTable.h"
#include "engine/SecondStage.h"
#include "storage/BuiltInPlan.h"
#include "storage/IniFile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tarnwick {

// One complete working set as a band map (.ifm) file holds it.
struct TBandMap {
    TMapSettings Settings;
    TBands Bands;                  // stored fields only; guard ranges 0, not feasible
    std::optional<TMixer> Mixer{}; // the "[Mixer]" section; none: no table
    TTargets Targets{};            // the "[Targets]" section; the defaults without it
    // The "[Stage2]" section with the second mixer's "[Mixer2]"; none: the plan converts once.
    std::optional<TSecondStage> SecondStage{};

    bool operator==(const TBandMap&) const = default;
};

// The most bands a map may hold; a larger Count fails instead of exhausting memory.
inline constexpr std::int32_t MaxMapBands = 100000;

// Reads a band map. A missing file or key gives the defaults. Fails (TError) with
// "<name> is not a band map" for a file without the "[Main]" section, with
// "'<text>' is not a valid integer value", "'<text>' is not a valid boolean value" or
// "Range check error" (a negative Count, or one too large to be a real plan), with "Band name in
// section Band_<n> is longer than 255 characters" (MaxBandNameLength), with
// "[Mixer] <key>: <problem>" for a bad value of the mixer table (MixerSection.h) or
// "[Targets] <key>: <problem>" for a bad target (TargetsSection.h), with "[Stage2] <key>: ..."
// or "[Mixer2] <key>: ..." for a bad value of the second stage (Stage2Section.h), and with
// "Cannot open file \"<name>\". <reason>" (TFileError) when the file exists but cannot be read,
// is no regular file or is too large (ReadFileText).
TBandMap ReadBandsMap(const std::string& fileName);

// The same for a map named by the user outside the window, where a missing file is far more
// likely mistyped than new, and an empty plan would hide that: it fails (TFileError) with
// "Cannot open file \"<name>\". No such file or directory".
TBandMap ReadExistingBandsMap(const std::string& fileName);

// Writes the settings, bands, mixer table, targets and second stage (the "[Mixer]" section only
// with a table, "[Targets]" only when one differs from its default, "[Stage2]" and "[Mixer2]" as
// WriteStage2Section says; an old one is removed otherwise) into the file, keeping everything
// else it holds. The new content replaces the old file in one step; on failure (TFileError
// "Unable to write to <name>") the previous file is left as it was.
void WriteBandsMap(const std::string& fileName, const TBandMap& map);

// The same for a file already read: the settings and the first Count band sections; fails for a
// text without the "[Main]" section as for such a file.
TBandMap ReadBandsMap(const TIniFile& ini);

// Sets the map's keys in the INI file in memory, keeping everything else it holds.
void WriteBandsMap(TIniFile& ini, const TBandMap& map);

// "default.ifm" in the given folder (the executable's).
std::string DefaultMapPath(const std::string& folder);

} // namespace tarnwick
