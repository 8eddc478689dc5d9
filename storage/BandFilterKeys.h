#pragma once

#include "engine/BandFilter.h"
#include "engine/Error.h"
#include "storage/IniFile.h"

#include <optional>
#include <string>

namespace tarnwick {

// A band's filter in its own section of a band map, so that a map stays one file: FilterPoles,
// FilterLo and FilterHi (kHz) for a Butterworth model, FilterCurve ("kHz:dB" pairs separated by
// ";") for a curve, FilterName for the file it came from; numbers with a point. A band without a
// filter has none of these keys.

// The filter the section holds, or none. A bad value fails (TError "[<section>] <key>:
// <problem>").
std::optional<TBandFilter> ReadBandFilter(const TIniFile& ini, const std::string& section);

// Sets the keys of the filter, removing those it does not use.
void WriteBandFilter(TIniFile& ini, const std::string& section,
                     const std::optional<TBandFilter>& filter);

// The curve as FilterCurve holds it, and back; the text fails (TError) as a curve would.
std::string CurveText(const TFilterCurve& curve);
TFilterCurve CurveOfText(std::string_view text);

} // namespace tarnwick
