/*
 * Gives Python a Mixer object that holds no values of its own: getters look up the plan's mixer on
 * each access, and setters check the new value, change a copy of that mixer and hand the copy back
 * to the working set. A value refused by a check therefore leaves the plan as it was. The table
 * crosses as a two-dimensional array of doubles in which NaN marks a cell without a rejection,
 * converted by TableArray on the way out and TableOf on the way in.
 */
#include "PyBindings.h"
#include "PyMixerTable.h"
#include "PyParts.h"
#include "PyValues.h"
#include "engine/Error.h"
#include "engine/NumberFormat.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>

namespace tarnwick::python {

namespace {

// Both getters and setters come through here, so with no mixer in the plan even setting a field
// raises; a setter cannot create one. Use the reference at once and do not keep it across a
// SetMixer call, which replaces the mixer.
const TMixer& MixerOf(const TPyMixer& mixer) {
    const std::optional<TMixer>& held = mixer.Plan->Work.Mixer();
    if (!held)
        throw TError("The plan has no mixer spur table");
    return *held;
}

// Changes a copy of the plan's mixer and hands it back, so that the working set sees the change.
void Change(const TPyMixer& mixer, const std::function<void(TMixer&)>& change) {
    // If change throws, SetMixer is not reached and the plan keeps its old mixer.
    TMixer changed = MixerOf(mixer);
    change(changed);
    mixer.Plan->Work.SetMixer(std::move(changed));
}

// None passes through as no level; a given number meets the same FiniteNumber check as a plain
// one.
std::optional<double> OptionalLevel(const std::optional<double>& level) {
    return level ? std::optional<double>(FiniteNumber(*level)) : std::nullopt;
}

// A level property: read from the plan's mixer, set through a changed copy.
template <typename T>
void LevelProperty(py::class_<TPyMixer>& type, const char* name, T TMixer::*member,
                   const char* doc) {
    // T is double or an optional double, deduced from the member, so a level accepts None exactly
    // when its field is optional.
    type.def_property(
        name, [member](const TPyMixer& self) { return MixerOf(self).*member; },
        [member](const TPyMixer& self, const T& value) {
            // Checked before Change is called, so a refused number costs no copy. The branch must
            // be if constexpr, because an optional result could not be assigned to a plain double.
            T checked;
            if constexpr (std::is_same_v<T, double>)
                checked = FiniteNumber(value);
            else
                checked = OptionalLevel(value);
            Change(self, [&](TMixer& mixer) { mixer.*member = checked; });
        },
        doc);
}

} // namespace

// Fills a new array, so writing to a cell of it in Python does not reach the plan.
py::array_t<double> TableArray(const TMixerTable& table) {
    py::array_t<double> cells({table.Rows(), table.Cols()});
    auto cell = cells.mutable_unchecked<2>();
    for (std::int32_t m = 0; m < table.Rows(); ++m)
        for (std::int32_t n = 0; n < table.Cols(); ++n)
            cell(m, n) = table.Rejection(m, n).value_or(std::numeric_limits<double>::quiet_NaN());
    return cells;
}

// With forcecast, input of another element type, such as integers, is converted to doubles before
// it gets here.
TMixerTable TableOf(const py::array_t<double, py::array::c_style | py::array::forcecast>& cells) {
    if (cells.ndim() != 2)
        throw TError("A mixer spur table has two dimensions, signal harmonics by LO harmonics");
    const py::ssize_t rows = cells.shape(0);
    const py::ssize_t cols = cells.shape(1);
    // The sizes are tested at full width, before the casts to int32 below; a cast first could wrap
    // a huge size into the allowed range, as 4294967297 would become 1.
    if (rows < 1 || cols < 1 || rows > MaxTableSize || cols > MaxTableSize)
        throw TError("A mixer spur table holds 1.." + std::to_string(MaxTableSize) +
                     " signal harmonics by 1.." + std::to_string(MaxTableSize) +
                     " LO harmonics, not " + std::to_string(rows) + " by " + std::to_string(cols));
    TMixerTable table(static_cast<std::int32_t>(rows), static_cast<std::int32_t>(cols));
    const auto cell = cells.unchecked<2>();
    for (std::int32_t m = 0; m < table.Rows(); ++m)
        for (std::int32_t n = 0; n < table.Cols(); ++n) {
            const double dB = cell(m, n);
            // The cell stays unset, so an array from TableArray reads back with the same gaps.
            // This must come before the next check, which would refuse NaN; that check also
            // refuses infinities and negative values, while 0 dB passes.
            if (std::isnan(dB))
                continue;
            if (!(std::isfinite(dB) && dB >= 0))
                throw TError("The table's cell [" + std::to_string(m) + ", " + std::to_string(n) +
                             "] is " + RoundTrip(dB) +
                             "; a rejection is a finite dB of at least 0 (NaN where not given)");
            table.SetRejection(m, n, dB);
        }
    return table;
}

void BindMixer(py::module_& module) {
    // No constructor is bound, so Python code cannot make a Mixer by itself and has to get one
    // from a plan.
    py::class_<TPyMixer> type(
        module, "Mixer",
        "The mixer spur table of a plan and the drive it is used at, standing for the plan's: "
        "reading a field reads the plan, setting one changes it. Each level lies in -300..300 "
        "as a map's [Mixer] section must give it; another raises ValueError with the map "
        "reader's words.");
    LevelProperty(type, "ref_level", &TMixer::RefLevel,
                  "Signal level the table was measured at, dBm.");
    LevelProperty(type, "rx_level", &TMixer::RxLevel,
                  "Receive signal level, dBm; None follows ref_level.");
    LevelProperty(type, "tx_level", &TMixer::TxLevel,
                  "Transmit IF level, dBm; None follows ref_level.");
    LevelProperty(type, "floor", &TMixer::Floor,
                  "Level of a product the table does not give, dBc.");
    LevelProperty(type, "limit", &TMixer::Limit,
                  "Entries below this level are left out of every result, dBc; None: off.");
    type.def_property(
        "table", [](const TPyMixer& self) { return TableArray(MixerOf(self).Table); },
        [](const TPyMixer& self,
           const py::array_t<double, py::array::c_style | py::array::forcecast>& cells) {
            // The whole array is converted before the mixer is touched, so one bad cell leaves the
            // old table in place. Moving it inside the lambda is fine because Change calls the
            // lambda once.
            TMixerTable table = TableOf(cells);
            Change(self, [&](TMixer& mixer) { mixer.Table = std::move(table); });
        },
        "Rejection in dB below the wanted output, rows the signal harmonics 0..M, columns the "
        "LO harmonics 0..N (each at most 26); NaN where not given. A copy: set it whole.");
}

} // namespace tarnwick::python
