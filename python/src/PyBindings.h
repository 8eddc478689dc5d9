#pragma once

#include <pybind11/pybind11.h>

namespace tarnwick::python {

namespace py = pybind11;

// Each adds its classes to the module.
void BindPlan(py::module_& module);
void BindBands(py::module_& module);
void BindMixer(py::module_& module);
void BindLandscape(py::module_& module);
void BindStage2(py::module_& module);

} // namespace tarnwick::python
