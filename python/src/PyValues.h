#pragma once

#include "engine/BandPlan.h"
#include "engine/Error.h"
#include "engine/QualityScore.h"
#include "engine/SpurReport.h"
#include "workset/PlanFiles.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace tarnwick::python {

namespace py = pybind11;

// Python values read as the command line reads its options; a bad one fails (TError, so
// ValueError) with the command line's message.

// A whole number of kHz within the 32-bit range ("'<n>' is not a valid integer value").
std::int32_t WholeNumber(const py::int_& value);

// A finite number ("'<x>' is not a valid floating point value").
double FiniteNumber(double value);

// A highest order, MinOrder..MaxOrder; name is the property's, for the message.
std::int32_t Order(const char* name, const py::int_& value);

// A band's scheme, 1..3 (trLOminusRF, trRFminusLO, trRFplusLO).
std::int32_t Scheme(const py::int_& value);

// A band name the map files can hold again (at most MaxBandNameLength characters).
std::string BandName(const std::string& name);

// Threads of a sweep, 1..MaxJobs.
std::int32_t Jobs(const py::int_& value);

// "percent", "khz" or None (no unit) and back.
std::int32_t GapMode(const py::object& unit);
py::object GapUnitName(std::int32_t gapMode);

// "both", "rx" or "tx" and back.
TSpurView View(const std::string& word);
std::string ViewName(TSpurView view);

// "order", "count", "level", "poles" or "shortfall".
TWeighting Weighting(const std::string& word);

// "rx" (true) or "tx" (false), else TError naming the word.
bool IsReceiveSide(const std::string& word);

// "frequency", "order" or "level".
TReportSort ReportSort(const std::string& word);

// What a mixer table file lists down its rows: "signal" or "lo" harmonics.
TTableRows TableRows(const std::string& word);

// UTF-8 text as a Python string; a byte that is not part of a well-formed character becomes
// U+FFFD, as in the command line's JSON.
py::str Text(const std::string& utf8);

// A NumPy structured array of tuples whose fields are (name, NumPy type) pairs.
py::array RecordArray(const py::list& records, const py::list& fields);

// The (name, NumPy type) pairs of a structured array's fields, as RecordArray takes them.
py::list Fields(std::initializer_list<std::pair<const char*, const char*>> fields);

// What a record holds where a value is missing: NaN in a number's field, -1 in a count's.
inline constexpr double Missing = std::numeric_limits<double>::quiet_NaN();
inline std::int64_t CountOf(const std::optional<std::int64_t>& count) {
    return count.value_or(-1);
}

} // namespace tarnwick::python
