#pragma once

#include "engine/Error.h"
#include "engine/FilterTargets.h"
#include "storage/IniFile.h"

namespace tarnwick {

// The optional "[Targets]" section of a band map: Rejection (dB), EmissionLimit (dBc) and
// WantedLevel (dBm), numbers with a point within MinMixerLevel..MaxMixerLevel; a key or the
// whole section absent keeps its default. A bad value fails (TError "[Targets] <key>: <the
// problem>", naming the text).
TTargets ReadTargetsSection(const TIniFile& ini);

// Writes the section, replacing any old one, only when a target differs from its default, so
// that a map that does not use them stays as it was.
void WriteTargetsSection(TIniFile& ini, const TTargets& targets);

} // namespace tarnwick
