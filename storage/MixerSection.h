#pragma once

#include "engine/Error.h"
#include "engine/MixerTable.h"
#include "engine/SecondStage.h"
#include "storage/IniFile.h"

#include <optional>

namespace tarnwick {

// The optional "[Mixer]" section of a band map: RefLevel, RxLevel, TxLevel, Floor and Limit
// (dBm and dBc; RxLevel and TxLevel empty or absent follow RefLevel, Limit empty or absent is
// off, Floor absent is -100), Rows (M + 1) and Cols (N + 1), and Row_0 .. Row_M each holding
// its Cols cells separated by ";", an empty cell for "not given". Numbers always with a point;
// the five levels within MinMixerLevel..MaxMixerLevel.

// The table the file holds, or none without the section. The section is read whole; a bad value
// fails (TError "[Mixer] <key>: <the problem>", naming the text).
std::optional<TMixer> ReadMixerSection(const TIniFile& ini);

// Writes the section, replacing any old one, or removes it when there is no table.
void WriteMixerSection(TIniFile& ini, const std::optional<TMixer>& mixer);

// The "[Mixer2]" section of a second stage: the keys of "[Mixer]", each absent following the first
// mixer's (Limit present but empty: off), the table only with Rows or Cols; RxLevel and TxLevel
// are not read. Nothing set without the section. Fails as ReadMixerSection does, naming
// "[Mixer2]".
TSecondMixer ReadSecondMixerSection(const TIniFile& ini);

// Writes what the second mixer sets, replacing any old section, or removes it when nothing is set.
void WriteSecondMixerSection(TIniFile& ini, const TSecondMixer& mixer);

} // namespace tarnwick
