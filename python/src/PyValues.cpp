/*
 * Converts between Python values and the types of the engine, and refuses bad values with a TError
 * that quotes them. Whole numbers pass through WholeNumber, and those with limits then through
 * InRange; words are looked up by one of the two Choice templates. The functions at the end go the
 * other way and build Python texts and structured arrays.
 */
#include "PyValues.h"
#include "engine/Error.h"

#include "engine/TextConvert.h"
#include "scan/ScanSettings.h"
#include "workset/OptionWords.h"
#include "workset/WorkSettings.h"

#include <cmath>

namespace tarnwick::python {

namespace {

// One of a few words, or a failure naming the word and the choices.
template <typename T>
T Choice(const char* what, const std::string& word,
         std::initializer_list<std::pair<const char*, T>> choices) {
    std::string names;
    for (const auto& [name, value] : choices) {
        if (word == name)
            return value;
        // Names are gathered while searching, so the list is complete when no word matched: 'mhz'
        // as a gap unit gives "gap_unit: 'mhz' is not one of percent, khz".
        names += names.empty() ? "" : ", ";
        names += name;
    }
    throw TError(std::string(what) + ": '" + word + "' is not one of " + names);
}

// The same for a choice whose words are stated below the front ends.
template <typename T, std::size_t Count>
T Choice(const char* what, const std::string& word,
         const std::array<TOptionWord<T>, Count>& words) {
    if (const std::optional<T> value = ValueOfWord(words, word))
        return *value;
    std::string names;
    for (const std::string& name : WordsOf(words))
        names += (names.empty() ? "" : ", ") + name;
    throw TError(std::string(what) + ": '" + word + "' is not one of " + names);
}

// Both ends are allowed. A number too big for 32 bits already fails in WholeNumber, so it is never
// cut down to one that seems in range.
std::int32_t InRange(const char* name, const py::int_& value, std::int32_t low, std::int32_t high) {
    const std::int32_t number = WholeNumber(value);
    if (number < low || number > high)
        throw TError(std::string(name) + ": " + std::to_string(number) + " not in range " +
                     std::to_string(low) + " to " + std::to_string(high));
    return number;
}

} // namespace

std::int32_t WholeNumber(const py::int_& value) {
    // A Python int has no size limit, so its decimal text is parsed instead of casting it. The
    // text is the repr, which for True is 'True' and not 1.
    return StrToInt(std::string(py::repr(value)));
}

double FiniteNumber(double value) {
    if (!std::isfinite(value))
        throw TError("'" + std::string(py::repr(py::float_(value))) +
                     "' is not a valid floating point value");
    return value;
}

std::int32_t Order(const char* name, const py::int_& value) {
    return InRange(name, value, MinOrder, MaxOrder);
}

std::int32_t Scheme(const py::int_& value) {
    // Relies on the three scheme constants being consecutive, 1 to 3, so that a range check is
    // enough.
    return InRange("scheme", value, trLOminusRF, trRFplusLO);
}

std::string BandName(const std::string& name) {
    // The limit is in characters; name.size() would count UTF-8 bytes, two for an accented letter
    // such as é.
    if (BandNameLength(name) > MaxBandNameLength)
        throw TError("Band name is longer than " + std::to_string(MaxBandNameLength) +
                     " characters");
    return name;
}

std::int32_t Jobs(const py::int_& value) {
    return InRange("jobs", value, 1, MaxJobs);
}

std::int32_t GapMode(const py::object& unit) {
    // None has to be handled before the cast, which would fail on it. The -1 comes back as None
    // from GapUnitName, as does any mode other than the two units.
    if (unit.is_none())
        return -1;
    return Choice<std::int32_t>("gap_unit", py::cast<std::string>(unit),
                                {{"percent", gmPercent}, {"khz", gmKHz}});
}

py::object GapUnitName(std::int32_t gapMode) {
    if (gapMode == gmPercent)
        return py::str("percent");
    if (gapMode == gmKHz)
        return py::str("khz");
    return py::none();
}

TSpurView View(const std::string& word) {
    return Choice("view", word, ViewWords);
}

std::string ViewName(TSpurView view) {
    return WordOf(ViewWords, view);
}

TWeighting Weighting(const std::string& word) {
    return Choice("weight", word, WeightingWords);
}

bool IsReceiveSide(const std::string& word) {
    // The result type is spelled out because it cannot be deduced from braced pairs.
    return Choice<bool>("side", word, {{"rx", true}, {"tx", false}});
}

TReportSort ReportSort(const std::string& word) {
    return Choice("sort", word, SortWords);
}

TTableRows TableRows(const std::string& word) {
    return Choice<TTableRows>("rows", word,
                              {{"signal", TTableRows::trSignal}, {"lo", TTableRows::trLO}});
}

py::str Text(const std::string& utf8) {
    PyObject* text =
        PyUnicode_DecodeUTF8(utf8.data(), static_cast<Py_ssize_t>(utf8.size()), "replace");
    // Malformed bytes are replaced and do not fail, but decoding can still fail, for example when
    // memory runs out.
    if (!text)
        throw py::error_already_set();
    // The decoder returns a new reference; stealing it avoids the extra count that would leak the
    // string.
    return py::reinterpret_steal<py::str>(text);
}

py::array RecordArray(const py::list& records, const py::list& fields) {
    // The records must be tuples, since NumPy does not take an inner list as one record of a
    // structured type.
    return py::module_::import("numpy").attr("array")(records, py::dtype::from_args(fields));
}

py::list Fields(std::initializer_list<std::pair<const char*, const char*>> fields) {
    py::list list;
    for (const auto& [name, type] : fields)
        list.append(py::make_tuple(name, type));
    return list;
}

} // namespace tarnwick::python
