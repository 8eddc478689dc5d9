/*
 * Computes second-stage results in C++ with the GIL released, then turns them into NumPy arrays
 * with the GIL held again. Roofing and chain entries become Python tuples matched by position to a
 * list of field names and types, while birdies are written straight into a typed array, which
 * needs RegisterChainTypes to have run first. The pairs sweep runs as a job whose progress
 * callback takes the GIL back to look for Ctrl+C and stops the sweep through a shared flag.
 */
#include "PyChain.h"

#include "PyValues.h"
#include "engine/Error.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>

namespace tarnwick::python {

namespace {

// One element of the birdies array, laid out as NumPy sees it. A field added here must also go
// into the dtype registration and, at the same position, into the braces that fill a record in
// BirdiesArray.
struct TBirdieRecord {
    std::int32_t Band;
    double Tuned;
    std::int32_t HarmLO1;
    std::int32_t HarmLO2;
    std::int32_t Sign;
    std::int32_t Order;
};

void RequireSecondStage(const TWorkingSet& work, const char* what) {
    if (!work.SecondStage())
        throw TError(std::string(what) +
                     " needs a second IF: plan.stage2 = tarnwick.Stage2(if2_khz) or a map with "
                     "[Stage2]");
}

// The fields a roofing entry and a chain entry end with, the level, requirement and poles: their
// values and, after the fields before them, their names and types.
py::tuple RoofingTail(const TRoofingEntry& r) {
    // The values stand in the order of the names in WithRoofingTail; change both together, or
    // values land under the wrong names.
    return py::make_tuple(r.Level.value_or(Missing), r.Required.value_or(Missing), CountOf(r.Poles),
                          r.PolesInBand);
}

py::list WithRoofingTail(py::list fields) {
    // Appends to the caller's own list, since a py::list copy refers to the same Python object;
    // callers pass a freshly made one.
    for (const py::handle field :
         Fields({{"Level", "f8"}, {"Required", "f8"}, {"Poles", "i8"}, {"PolesInBand", "?"}}))
        fields.append(field);
    return fields;
}

} // namespace

void RegisterChainTypes() {
    PYBIND11_NUMPY_DTYPE(TBirdieRecord, Band, Tuned, HarmLO1, HarmLO2, Sign, Order);
}

py::array RoofingArray(TWorkingSet work) {
    // The working set came in by value, so another Python thread that changes the plan while the
    // GIL is released does not touch the one being computed on.
    RequireSecondStage(work, "roofing()");
    std::vector<TRoofingEntry> entries;
    {
        const py::gil_scoped_release release;
        entries = work.Roofing();
    }
    // Building Python objects needs the GIL, so the rows are made after the release scope has
    // closed.
    py::list rows;
    for (const TRoofingEntry& r : entries)
        rows.append(
            py::make_tuple(r.AtIF1, r.HarmSig, r.HarmLO, r.Sign, r.Order, SecondKindText(r.Kind)) +
            RoofingTail(r));
    // Six fields here and four from the tail match the ten values of each row. U12 has room for 12
    // characters, so a longer kind text needs a wider type.
    return RecordArray(rows, WithRoofingTail(Fields({{"AtIF1", "f8"},
                                                     {"HarmSig", "i4"},
                                                     {"HarmLO", "i4"},
                                                     {"Sign", "i4"},
                                                     {"Order", "i4"},
                                                     {"Kind", "U12"}})));
}

py::array ChainArray(TWorkingSet work) {
    RequireSecondStage(work, "chain()");
    std::vector<TChainEntry> entries;
    {
        const py::gil_scoped_release release;
        entries = work.Chain();
    }
    py::list rows;
    // Ten values and the tail's four make 14 per row, in the order of the field list below.
    for (const TChainEntry& c : entries) {
        const TRoofingEntry& r = c.Roofing;
        rows.append(py::make_tuple(c.Band, r.AtIF1, c.FreqLo, c.FreqHi, r.HarmSig, r.HarmLO, r.Sign,
                                   r.Order, SecondKindText(r.Kind), c.InBand) +
                    RoofingTail(r));
    }
    return RecordArray(rows, WithRoofingTail(Fields({{"Band", "i4"},
                                                     {"AtIF1", "f8"},
                                                     {"FreqLo", "f8"},
                                                     {"FreqHi", "f8"},
                                                     {"HarmSig", "i4"},
                                                     {"HarmLO", "i4"},
                                                     {"Sign", "i4"},
                                                     {"Order", "i4"},
                                                     {"Kind", "U12"},
                                                     {"InBand", "?"}})));
}

py::array BirdiesArray(TWorkingSet work) {
    std::vector<TBirdie> birdies;
    {
        const py::gil_scoped_release release;
        birdies = work.Birdies();
    }
    // The array starts uninitialised and has exactly one record per birdie, so the loop fills all
    // of it. There is no second-stage check in this function, unlike in the other three.
    py::array_t<TBirdieRecord> records(static_cast<py::ssize_t>(birdies.size()));
    TBirdieRecord* record = records.mutable_data();
    for (const TBirdie& b : birdies)
        *record++ = {b.Band, b.Tuned, b.HarmLO1, b.HarmLO2, b.Sign, b.Order};
    return records;
}

py::tuple PairsArrays(const TWorkingSet& work, std::int32_t if1From, std::int32_t if1To,
                      const std::vector<std::int32_t>& if2s, TWeighting weighting, TSpurView view,
                      std::int32_t jobs) {
    RequireSecondStage(work, "pairs()");
    // Optional so that the job can be built inside the try block and still be there after it.
    std::optional<TPairsJob> job;
    try {
        job.emplace(work.Pairs({if1From, if1To, if2s}, weighting, view));
    } catch (const TNeedsMixerTable& refused) {
        throw TError("weight '" + refused.Word() +
                     "' needs a mixer spur table: read_mixer_table(path) or a map with a [Mixer] "
                     "section");
    }
    job->CheckGrid();
    // Atomic because the callback can set it while the sweep reads it; it is declared before run,
    // which keeps its address, and outlives the sweep.
    std::atomic<bool> cancel = false;
    TLandscapeRun run;
    run.Jobs = jobs;
    run.Cancel = &cancel;
    // Run is called without the GIL, so the callback must take it before touching the interpreter.
    // A nonzero result means a signal handler raised, and that Python exception stays pending.
    run.Progress = [&cancel](std::int64_t, std::int64_t) {
        const py::gil_scoped_acquire acquire;
        if (PyErr_CheckSignals() != 0)
            cancel = true;
    };
    std::optional<TPairs> pairs;
    {
        const py::gil_scoped_release release;
        pairs = job->Run(run);
    }
    // No result means the sweep was cancelled; error_already_set picks up the exception the
    // callback left pending, so nothing in between may clear it.
    if (!pairs)
        throw py::error_already_set();
    // The sweep's columns are its IF2s ascending, each once; the caller's follow the list.
    const auto rows = static_cast<py::ssize_t>(pairs->IF1Count());
    const auto columns = static_cast<py::ssize_t>(if2s.size());
    // For a list of 455, 100, 455 the sweep holds 100, 455 and columnOf becomes 1, 0, 1: a
    // repeated IF2 gets its own column, filled from the same scores.
    std::vector<std::size_t> columnOf(if2s.size());
    for (std::size_t k = 0; k < if2s.size(); ++k)
        columnOf[k] = static_cast<std::size_t>(
            std::lower_bound(pairs->IF2s.begin(), pairs->IF2s.end(), if2s[k]) -
            pairs->IF2s.begin());
    py::array_t<double> quality({rows, columns});
    py::array_t<bool> feasible({rows, columns});
    auto q = quality.mutable_unchecked<2>();
    auto f = feasible.mutable_unchecked<2>();
    // Scores lie row by row, one run of perIF1 values for each IF1. With two distinct IF2s, row 2
    // and sweep column 1 are at index 2 * 2 + 1 = 5.
    const std::size_t perIF1 = pairs->IF2s.size();
    for (py::ssize_t i = 0; i < rows; ++i)
        for (py::ssize_t k = 0; k < columns; ++k) {
            const std::size_t index =
                static_cast<std::size_t>(i) * perIF1 + columnOf[static_cast<std::size_t>(k)];
            q(i, k) = pairs->Quality[index];
            f(i, k) = pairs->Feasible[index] != 0;
        }
    return py::make_tuple(quality, feasible);
}

} // namespace tarnwick::python
