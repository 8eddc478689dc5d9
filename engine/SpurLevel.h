#pragma once

#include "engine/MixerTable.h"
#include "engine/SpurSearch.h"

#include <cstdint>
#include <string>

namespace tarnwick {

// Levels of spur entries in dBc relative to the wanted output, by the standard order rule: a
// product of the m-th signal harmonic moves (m - 1) dB per dB of drive against the wanted one.
// With m = |HarmSig| and n = |HarmLO|:
//   receive:  L = -R(m, n) + (m - 1) * (Prx - Pref)
//   transmit: L = -R(m, n) + (m - 1) * (Ptx - Pref)   (m the IF harmonic)
// and L = Floor (no drive term) when the cell is not given or lies beyond the table.

// Level of the pair (m, n) at the given signal drive (dBm) by that rule; signs are ignored.
double LevelAtDrive(const TMixer& mixer, std::int32_t m, std::int32_t n, double drive);

// Level of the pair (m, n) as a receive spur; signs of m and n are ignored.
double ReceiveLevel(const TMixer& mixer, std::int32_t m, std::int32_t n);

// Level of the pair (m, n) as a transmit product; signs of m and n are ignored.
double TransmitLevel(const TMixer& mixer, std::int32_t m, std::int32_t n);

// Level of an entry of the spur list: its receive level, its transmit level, or the higher of
// the two for an entry that is both (a transmit product of the IF fundamental).
double SpurLevel(const TMixer& mixer, const TSpur& spur);

// Level of an entry by its pair and flags, as SpurLevel.
double EntryLevel(const TMixer& mixer, std::int32_t m, std::int32_t n, bool isRX, bool isTX);

// True when the limit is on and the level lies below it: the entry is left out everywhere.
bool BelowLimit(const TMixer& mixer, double level);

// Removes the entries below the limit, keeping the order of the rest; nothing when it is off.
void DropBelowLimit(TSpurs& spurs, const TMixer& mixer);

} // namespace tarnwick
