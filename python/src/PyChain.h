#pragma once

#include "workset/TWorkingSet.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstdint>
#include <vector>

namespace tarnwick::python {

namespace py = pybind11;

// The second stage's results as NumPy arrays, computed through the working set as the command
// line's roofing, chain, birdies and pairs compute them, with the GIL released on a copy of the
// working set. A count that is not there (no mixer table, or "in band") is -1 and a level or
// requirement NaN. Without a second stage roofing, chain and pairs raise ValueError.

// Makes the record types known to NumPy; once, when the module is imported.
void RegisterChainTypes();

// AtIF1 HarmSig HarmLO Sign Order Kind Level Required Poles PolesInBand.
py::array RoofingArray(TWorkingSet work);

// Band AtIF1 FreqLo FreqHi HarmSig HarmLO Sign Order Kind InBand Level Required Poles PolesInBand.
py::array ChainArray(TWorkingSet work);

// Band Tuned HarmLO1 HarmLO2 Sign Order.
py::array BirdiesArray(TWorkingSet work);

// The scores of every IF1 of if1From..if1To (kHz) with every IF2 of the list, as two 2-D arrays
// (quality, feasible) of one row per IF1 and one column per IF2 in the list's order. Ctrl+C stops
// the sweep (KeyboardInterrupt).
py::tuple PairsArrays(const TWorkingSet& work, std::int32_t if1From, std::int32_t if1To,
                      const std::vector<std::int32_t>& if2s, TWeighting weighting, TSpurView view,
                      std::int32_t jobs);

} // namespace tarnwick::python
