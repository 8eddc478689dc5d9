#pragma once

#include "workset/TWorkingSet.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstdint>
#include <string>

namespace tarnwick::python {

namespace py = pybind11;

// The filter requirements of a plan as structured arrays, computed through the working set as
// the command line's responses, filters and mask compute them, with the GIL released on a copy
// of the working set, so that another thread may change the plan meanwhile. A count that is not
// there (no mixer table, no passband, or "in band") is -1 and a level or requirement NaN.

// Makes the record types known to NumPy; once, when the module is imported.
void RegisterRequirementTypes();

// Band Side FreqLo FreqHi HarmSig HarmLO Sign Order Kind InBand Level Required Poles PolesInBand
// Rejection Margin BeyondData.
py::array ResponsesArray(const TWorkingSet& work, TSpurView view);

// Band RxPoles RxInBand TxPoles TxInBand RxWorst TxWorst Verdict WorstMargin PassLossMin
// PassLossMax.
py::array FiltersArray(const TWorkingSet& work, TSpurView view);

// FreqLo FreqHi Required of the band's receive ("rx") or transmit ("tx") side.
py::array MaskArray(const TWorkingSet& work, TSpurView view, std::int64_t band,
                    const std::string& side);

} // namespace tarnwick::python
