#pragma once

#include "engine/BandFilter.h"
#include "engine/Error.h"

#include <string>
#include <string_view>

namespace tarnwick {

// A filter's insertion loss from a file, as a curve in kHz and dB:
// - Touchstone version 1 (.s2p): an option line "# <Hz|kHz|MHz|GHz> S <DB|MA|RI> R <ohms>" in any
//   letter case (defaults GHz S MA R 50), "!" comments anywhere on a line, then records of
//   f S11 S21 S12 S22 (each parameter a pair of numbers); a frequency below the one before starts
//   the noise data, which is ignored.
// - Touchstone version 2: "[Version] 2.0", "[Number of Ports] 2", "[Two-Port Data Order]" 12_21
//   or 21_12, "[Number of Frequencies]", "[Network Data]", an optional "[Noise Data]" and the
//   required "[End]"; "[Reference]" and "[Begin Information]".."[End Information]" are read past,
//   a "[Matrix Format]" other than Full is refused.
//   The loss is -20 log10 |S21|.
// - CSV or TSV: the header "MHz,dB" or "kHz,dB" (any letter case; a tab or ";" for the comma),
//   then one point a line, the loss positive (below -0.5 dB is refused as a gain); "MHz,S21dB"
//   or "kHz,S21dB" for S21 in dB, the loss its negative. A text whose first line holds a comma, a
//   semicolon or a word is taken for a CSV file with a wrong header.
// Frequencies are moved to kHz by their digits, so that 0.112794 MHz is 112.794 kHz exactly as
// written. Every point is checked as CurvePointProblem checks it.
// Fails (TError "<name>, line <n>: <problem>") for anything else: Y, Z, H or G parameters, other
// port counts (a version 1 file by its extension ".s<N>p": "<name> has N ports; ..."), a version
// 2 file without "[End]" or whose frequency count disagrees, |S21| of 0 or not finite, a negative
// MA magnitude, frequencies that do not rise, fewer than 2 or more than 100000 points; an empty
// text fails with "<name> is empty", a line above MaxLineBytes with "<name>: line <n> is too
// long (more than 64 KB)".
TFilterCurve ParseFilterCurve(std::string_view text, const std::string& name);

// The same from a file; one that is missing, cannot be read, is no regular file or is too large
// fails (TFileError "Cannot open file \"<name>\". <reason>").
TFilterCurve ReadFilterCurve(const std::string& fileName);

} // namespace tarnwick
