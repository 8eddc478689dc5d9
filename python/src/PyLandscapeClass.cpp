/*
 * Exposes the result of a landscape sweep to Python as a plain value with three parallel arrays, a
 * length and a short text form. The struct is filled elsewhere and only read here.
 */
#include "PyBindings.h"
#include "PyResults.h"

#include <string>

namespace tarnwick::python {

void BindLandscape(py::module_& module) {
    // No constructor is bound, so Python code gets a Landscape only from a function that returns
    // one, such as Plan.landscape.
    py::class_<TPyLandscape>(module, "Landscape",
                             "The score of every whole-kHz IF of a range, with whether the plan "
                             "works there; the three arrays have one length.")
        .def_readonly("if_khz", &TPyLandscape::IFKHz, "The IFs in kHz, ascending by 1 (int64).")
        .def_readonly("quality", &TPyLandscape::Quality,
                      "The score of each IF as Plan.score gives it, lower is cleaner (float64).")
        .def_readonly("feasible", &TPyLandscape::Feasible,
                      "True where every selected band has a positive LO at that IF (bool).")
        .def("__len__", [](const TPyLandscape& self) { return self.Quality.size(); })
        .def("__repr__", [](const TPyLandscape& self) {
            const py::ssize_t count = self.Quality.size();
            // An empty array has no first element, and indexing it below would raise IndexError
            // from repr.
            if (count == 0)
                return std::string("<tarnwick.Landscape empty>");
            // IFs 8000 to 9000 read as "8000..9000 kHz"; a single IF shows the same number twice.
            return "<tarnwick.Landscape " + std::string(py::str(self.IFKHz[py::int_(0)])) + ".." +
                   std::string(py::str(self.IFKHz[py::int_(count - 1)])) + " kHz>";
        });
}

} // namespace tarnwick::python
