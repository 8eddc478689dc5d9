#pragma once

#include "engine/Error.h"
#include "engine/SecondStage.h"
#include "storage/IniFile.h"

#include <optional>

namespace tarnwick {

// The optional "[Stage2]" section of a band map: IF_Freq (IF2, kHz), Transform (1..3, default 1),
// Bandwidth (the roofing filter's, kHz, default 15), and only when they are set MaxOrderRX
// (2..50) and WantedLevel (Pw2, dBm, a number with a point). With it, the optional "[Mixer2]"
// section holds the second mixer as "[Mixer]" holds the first (MixerSection.h), each key absent
// following the first mixer's: RefLevel, Floor, Limit (empty: off), and Rows, Cols and the rows
// only for a table of its own; the drive keys RxLevel and TxLevel play no part there.

// The second stage the file holds, or none without "[Stage2]" ("[Mixer2]" alone is ignored). A
// bad value fails (TError "[Stage2] <key>: <the problem>" or "[Mixer2] <key>: <the problem>",
// naming the text; an absent IF_Freq reads as an empty text).
std::optional<TSecondStage> ReadStage2Section(const TIniFile& ini);

// Writes both sections, replacing any old ones: "[Stage2]" only with a second stage, "[Mixer2]"
// only when its mixer sets something; each is removed otherwise.
void WriteStage2Section(TIniFile& ini, const std::optional<TSecondStage>& stage);

} // namespace tarnwick
