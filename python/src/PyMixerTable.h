#pragma once

#include "engine/MixerTable.h"

#include <pybind11/numpy.h>

namespace tarnwick::python {

namespace py = pybind11;

// A mixer spur table as a 2-D array, signal harmonics down, LO harmonics across, NaN where not
// given; and back, refused (TError) unless 1..26 by 1..26 cells of finite dB >= 0 or NaN.
py::array_t<double> TableArray(const TMixerTable& table);
TMixerTable TableOf(const py::array_t<double, py::array::c_style | py::array::forcecast>& cells);

} // namespace tarnwick::python
