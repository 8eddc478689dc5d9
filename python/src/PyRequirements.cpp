/*
 * Computes a plan's filter requirements and lays them out as NumPy structured arrays. Each
 * function takes a job from the working set while the GIL is held, runs it without the GIL, and
 * builds the array once it is held again. Responses and filters go row by row through Python
 * tuples, because they contain texts; the mask has only numbers and is written straight into a
 * registered record type.
 */
#include "PyRequirements.h"

#include "PyValues.h"
#include "engine/Error.h"

#include <pybind11/stl.h>

namespace tarnwick::python {

namespace {

// The field names are the column names Python sees. An array of this type can be made only after
// RegisterRequirementTypes has run.
struct TMaskRecord {
    double FreqLo;
    double FreqHi;
    double Required;
};

TFilterRequirements RequirementsOf(const TWorkingSet& work, TSpurView view) {
    // Made before the GIL is released, since this step still reads the working set that another
    // Python thread could change.
    const TRequirementsJob job = work.RequirementsJob(view);
    const py::gil_scoped_release release;
    return job();
}

} // namespace

void RegisterRequirementTypes() {
    PYBIND11_NUMPY_DTYPE(TMaskRecord, FreqLo, FreqHi, Required);
}

py::array ResponsesArray(const TWorkingSet& work, TSpurView view) {
    const TFilterRequirements requirements = RequirementsOf(work, view);
    py::list rows;
    for (const TResponse& r : requirements.Entries)
        rows.append(py::make_tuple(r.Band, r.IsRX ? "RX" : "TX", r.FreqLo, r.FreqHi, r.HarmSig,
                                   r.HarmLO, r.Sign, r.Order, KindText(r.Kind), r.InBand,
                                   r.Level.value_or(Missing), r.Required.value_or(Missing),
                                   CountOf(r.Poles), r.PolesInBand, r.Rejection.value_or(Missing),
                                   r.Margin.value_or(Missing), r.BeyondData));
    // Values and fields are matched by position, so both lists must change together. NumPy cuts a
    // text beyond its width: 'LO harmonic' has 11 characters and just fits U11.
    return RecordArray(rows, Fields({{"Band", "i4"},
                                     {"Side", "U2"},
                                     {"FreqLo", "f8"},
                                     {"FreqHi", "f8"},
                                     {"HarmSig", "i4"},
                                     {"HarmLO", "i4"},
                                     {"Sign", "i4"},
                                     {"Order", "i4"},
                                     {"Kind", "U11"},
                                     {"InBand", "?"},
                                     {"Level", "f8"},
                                     {"Required", "f8"},
                                     {"Poles", "i8"},
                                     {"PolesInBand", "?"},
                                     {"Rejection", "f8"},
                                     {"Margin", "f8"},
                                     {"BeyondData", "?"}}));
}

py::array FiltersArray(const TWorkingSet& work, TSpurView view) {
    const TFilterRequirements requirements = RequirementsOf(work, view);
    const auto worst = [&](const TSidePoles& side) {
        // Worst is an index into Entries of the same result, so it has meaning only beside these
        // requirements; without one the text is empty.
        return Text(side.Worst ? ResponseProduct(requirements.Entries[*side.Worst]) : "");
    };
    py::list rows;
    for (const TBandFilterNeeds& b : requirements.Bands)
        rows.append(py::make_tuple(b.Band, CountOf(b.Rx.Poles), b.Rx.InBand, CountOf(b.Tx.Poles),
                                   b.Tx.InBand, worst(b.Rx), worst(b.Tx),
                                   b.Verdict ? VerdictText(*b.Verdict) : "",
                                   b.Verdict ? b.Verdict->WorstMargin.value_or(Missing) : Missing,
                                   b.PassbandLoss ? b.PassbandLoss->Least : Missing,
                                   b.PassbandLoss ? b.PassbandLoss->Greatest : Missing));
    return RecordArray(rows, Fields({{"Band", "i4"},
                                     {"RxPoles", "i8"},
                                     {"RxInBand", "?"},
                                     {"TxPoles", "i8"},
                                     {"TxInBand", "?"},
                                     {"RxWorst", "U40"},
                                     {"TxWorst", "U40"},
                                     {"Verdict", "U11"},
                                     {"WorstMargin", "f8"},
                                     {"PassLossMin", "f8"},
                                     {"PassLossMax", "f8"}}));
}

py::array MaskArray(const TWorkingSet& work, TSpurView view, std::int64_t band,
                    const std::string& side) {
    // Comes first, so a bad side is reported even when the table is missing too.
    const bool rx = IsReceiveSide(side);
    if (!work.Mixer())
        throw TError("mask needs a mixer spur table: read_mixer_table(path) or a map with a "
                     "[Mixer] section");
    const TRequirementsJob job = work.RequirementsJob(view);
    TMask mask;
    {
        const py::gil_scoped_release release;
        // Assigned to a variable outside the block, because the array below may be made only with
        // the GIL held.
        mask = job.Mask(band, rx);
    }
    py::array_t<TMaskRecord> records(static_cast<py::ssize_t>(mask.size()));
    TMaskRecord* record = records.mutable_data();
    // The array was made with mask.size() records, so the pointer stays within it; an empty mask
    // gives an empty array.
    for (const TMaskInterval& m : mask)
        *record++ = {m.Lo, m.Hi, m.Required};
    return records;
}

} // namespace tarnwick::python
