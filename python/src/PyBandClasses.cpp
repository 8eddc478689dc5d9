/*
 * Gives Python a live view of a plan's bands through two light handles, one for the list and one
 * for a single band. A band handle holds the plan and a position, not the band's data, so reads
 * look the band up afresh and changes go through the plan's working set. Indexing and appending
 * hand out such handles. Because a handle keeps its position and not its band, it may name another
 * band, or raise IndexError, once the list has changed.
 */
#include "PyBindings.h"
#include "PyParts.h"
#include "PyValues.h"

#include <string>
#include <vector>

namespace tarnwick::python {

namespace {

// The position a Python index (negative from the end) stands for.
std::size_t Position(const TPlanHandle& plan, py::ssize_t index) {
    // The count is made signed so that a negative index can be added to it: with 4 bands, -1
    // becomes 3, while -5 becomes -1 and is refused. The IndexError also ends a Python for loop
    // over the list, which has no iterator of its own and counts up from 0 until it is raised.
    const auto count = static_cast<py::ssize_t>(plan->Work.Bands().size());
    const py::ssize_t position = index < 0 ? index + count : index;
    if (position < 0 || position >= count)
        throw py::index_error("band index out of range");
    return static_cast<std::size_t>(position);
}

// Looks the band up at each use and turns a position past the end into a Python IndexError. The
// reference points into the plan's own list, so it must not be kept across a call that adds or
// removes bands.
const TBand& BandOf(const TPyBand& band) {
    const TBands& bands = band.Plan->Work.Bands();
    if (band.Index >= bands.size())
        throw py::index_error("band " + std::to_string(band.Index) + " is no longer in the plan");
    return bands[band.Index];
}

void SetSelected(const TPlanHandle& plan, std::size_t index, bool selected) {
    plan->Work.SetSelected(index, selected);
}

// The name goes through Python's own repr, which quotes and escapes it, giving for example
// Band('A', 7000, 7200, scheme=1, selected=True).
std::string BandRepr(const TBand& band) {
    return "Band(" + std::string(py::repr(Text(band.Name))) + ", " + std::to_string(band.FMin) +
           ", " + std::to_string(band.FMax) + ", scheme=" + std::to_string(band.Transform) +
           ", selected=" + (band.Selected ? "True" : "False") + ")";
}

} // namespace

// Band is registered before BandList because pybind11 builds signatures as methods are defined,
// and would show the C++ type name for a result type it does not know yet.
void BindBands(py::module_& module) {
    py::class_<TPyBand>(module, "Band",
                        "One band of a plan, standing for the band at its position: reading a "
                        "field reads the plan, setting one changes it.")
        .def_property_readonly(
            "index", [](const TPyBand& self) { return self.Index; }, "Position in the plan.")
        .def_property(
            "name", [](const TPyBand& self) { return Text(BandOf(self).Name); },
            [](const TPyBand& self, const std::string& name) {
                // EditBand takes the name and both edges together, so each of these three setters
                // passes back the current values of the fields it leaves alone.
                const TBand& band = BandOf(self);
                self.Plan->Work.EditBand(self.Index, BandName(name), band.FMin, band.FMax);
            },
            "The band's name, at most 255 characters.")
        .def_property(
            "fmin", [](const TPyBand& self) { return BandOf(self).FMin; },
            [](const TPyBand& self, const py::int_& fMin) {
                const TBand& band = BandOf(self);
                // Moving a band by both edges takes two edits, and the first pairs a new edge with
                // an old one: going from 7000-7200 to 14000-14350 by fmin first passes 14000 with
                // 7200.
                self.Plan->Work.EditBand(self.Index, band.Name, WholeNumber(fMin), band.FMax);
            },
            "Lower edge in whole kHz.")
        .def_property(
            "fmax", [](const TPyBand& self) { return BandOf(self).FMax; },
            [](const TPyBand& self, const py::int_& fMax) {
                const TBand& band = BandOf(self);
                self.Plan->Work.EditBand(self.Index, band.Name, band.FMin, WholeNumber(fMax));
            },
            "Upper edge in whole kHz.")
        .def_property(
            "scheme", [](const TPyBand& self) { return BandOf(self).Transform; },
            [](const TPyBand& self, const py::int_& scheme) {
                // Called only for its check, so that a handle past the end raises IndexError
                // before the scheme is converted or the plan is touched.
                BandOf(self);
                self.Plan->Work.SetTransform(self.Index, Scheme(scheme));
            },
            "Conversion scheme: 1 IF = LO - RF, 2 IF = RF - LO, 3 IF = RF + LO.")
        .def_property(
            "selected", [](const TPyBand& self) { return BandOf(self).Selected; },
            [](const TPyBand& self, bool selected) {
                BandOf(self);
                SetSelected(self.Plan, self.Index, selected);
            },
            "Whether the band takes part in the results (its tick).")
        .def_property_readonly(
            "feasible", [](const TPyBand& self) { return BandOf(self).Feasible; },
            "Whether the LO is positive across the band at the plan's IF.")
        .def_property_readonly(
            "guard_min", [](const TPyBand& self) { return BandOf(self).GuardMin; },
            "Lower edge of the band with the plan's gap, kHz.")
        .def_property_readonly(
            "guard_max", [](const TPyBand& self) { return BandOf(self).GuardMax; },
            "Upper edge of the band with the plan's gap, kHz.")
        .def("__repr__", [](const TPyBand& self) { return BandRepr(BandOf(self)); });

    py::class_<TPyBandList>(module, "BandList",
                            "The bands of a plan in list order, a live sequence: indexing gives "
                            "a Band that reads and changes the plan.")
        .def("__len__", [](const TPyBandList& self) { return self.Plan->Work.Bands().size(); })
        .def("__getitem__",
             [](const TPyBandList& self, py::ssize_t index) {
                 // A negative index is resolved here once: plan[-1] of 4 bands becomes position 3
                 // and stays 3 after an append.
                 return TPyBand{self.Plan, Position(self.Plan, index)};
             })
        .def("__delitem__",
             [](const TPyBandList& self, py::ssize_t index) {
                 self.Plan->Work.DeleteBand(Position(self.Plan, index));
             })
        .def(
            "append",
            [](const TPyBandList& self, const std::string& name, const py::int_& fMin,
               const py::int_& fMax, const py::int_& scheme, bool selected) {
                // All four values are converted before the band is added, so one that is refused
                // raises with the plan unchanged instead of leaving a band half set up.
                const std::string checkedName = BandName(name);
                const std::int32_t low = WholeNumber(fMin);
                const std::int32_t high = WholeNumber(fMax);
                const std::int32_t checkedScheme = Scheme(scheme);
                TWorkingSet& work = self.Plan->Work;
                work.AddBand(checkedName, low, high);
                // The new band is found as the last one, which relies on AddBand putting it at the
                // end; its scheme and tick are then set by position.
                const std::size_t index = work.Bands().size() - 1;
                work.SetTransform(index, checkedScheme);
                SetSelected(self.Plan, index, selected);
                return TPyBand{self.Plan, index};
            },
            py::arg("name"), py::arg("fmin"), py::arg("fmax"), py::arg("scheme") = 1,
            py::arg("selected") = true,
            "Adds a band at the end: edges in whole kHz, scheme 1 (IF = LO - RF), 2 (IF = RF - "
            "LO) or 3 (IF = RF + LO). Returns it.")
        .def(
            "clear", [](const TPyBandList& self) { self.Plan->Work.SetBands({}); },
            "Removes every band.")
        .def("__repr__", [](const TPyBandList& self) {
            std::string text = "[";
            // The text is longer than the opening bracket only after a band has been written, so
            // the first gets no comma and an empty list gives "[]".
            for (const TBand& band : self.Plan->Work.Bands())
                text += (text.size() > 1 ? ", " : "") + BandRepr(band);
            return text + "]";
        });
}

} // namespace tarnwick::python
