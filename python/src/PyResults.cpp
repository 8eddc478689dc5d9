/*
 * Turns the results of a working set into NumPy arrays for Python. The functions take a job from
 * the plan while they hold the GIL, run it with the GIL released, and build Python objects once
 * the GIL is back. Spurs, ranks and zones are copied into plain records whose layout NumPy learns
 * in RegisterResultTypes, which therefore has to run before the first such array is made. Report
 * rows become texts in columns as wide as their longest entry. Scans and landscapes watch for
 * Ctrl+C through a cancel flag shared with their progress report.
 */
#include "PyResults.h"
#include "engine/Error.h"

#include "PyValues.h"
#include "storage/SpurListFile.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace tarnwick::python {

namespace {

// NumPy reads these bytes in place, so a field added here must also be named in
// RegisterResultTypes, or Python does not see it.
struct TSpurRecord {
    std::int32_t Band;
    double FreqLo;
    double FreqHi;
    std::int32_t HarmSig;
    std::int32_t HarmLO;
    std::int32_t Order;
    std::int32_t Transform;
    bool IsRX;
    bool IsTX;
};

// A type of its own, because a structured array has one fixed layout and without a mixer table
// there is no level to put in it.
struct TLevelSpurRecord {
    std::int32_t Band;
    double FreqLo;
    double FreqHi;
    std::int32_t HarmSig;
    std::int32_t HarmLO;
    std::int32_t Order;
    std::int32_t Transform;
    bool IsRX;
    bool IsTX;
    double Level;
};

// IFs in kHz are 64-bit in Python, so that kHz * 1000 stays exact.
struct TRankRecord {
    std::int64_t FirstIF;
    std::int64_t LastIF;
    double Quality;
};

struct TZoneRecord {
    std::int64_t FirstIF;
    std::int64_t LastIF;
    std::int64_t Width;
};

// Serves both spur records, since they name their common fields alike. Level is left alone; the
// caller has to set it in a TLevelSpurRecord.
template <typename TRecord> void FillSpur(TRecord& record, const TSpur& s) {
    record.Band = s.Band;
    record.FreqLo = s.FreqLo;
    record.FreqHi = s.FreqHi;
    record.HarmSig = s.HarmSig;
    record.HarmLO = s.HarmLO;
    record.Order = s.Order;
    record.Transform = s.Transform;
    record.IsRX = s.IsRX;
    record.IsTX = s.IsTX;
}

// The weighting asked for, refused (TError) when it needs a mixer table that the plan lacks.
TWeighting CheckedWeighting(const TWorkingSet& work, TWeighting weighting) {
    try {
        CheckTableFor(weighting, work.Mixer().has_value());
    } catch (const TNeedsMixerTable& refused) {
        throw TError("weight '" + refused.Word() +
                     "' needs a mixer spur table: read_mixer_table(path) or a map with a [Mixer] "
                     "section");
    }
    return weighting;
}

// The sweep of the request's range, by default the one around the plan's IF.
TSweepJob SweepOf(const TWorkingSet& work, const TSweepRequest& request) {
    const TWeighting weighting = CheckedWeighting(work, request.Weighting);
    const TIFRange around = work.DefaultRange();
    // The bounds fall back separately: with To given as 500 and no From, the sweep runs from
    // around.FirstIF to 500.
    return work.Sweep({request.From.value_or(around.FirstIF), request.To.value_or(around.LastIF)},
                      weighting, request.View);
}

// A progress report that sets cancel when a signal handler of the interpreter (Ctrl+C) raised.
TScanProgress CancelOnSignal(std::atomic<bool>& cancel) {
    // The flag is captured by reference, so it must outlive the run that calls this report.
    return [&cancel](std::int64_t, std::int64_t) {
        // The run goes on with the GIL released, but PyErr_CheckSignals needs it. An exception
        // raised by the signal handler stays pending in the interpreter until error_already_set
        // picks it up.
        const py::gil_scoped_acquire acquire;
        if (PyErr_CheckSignals() != 0)
            cancel = true;
    };
}

// The landscape of the sweep's range; Ctrl+C in the interpreter stops it (KeyboardInterrupt).
TLandscape ComputeInterruptibly(const TSweepJob& sweep, std::int32_t jobs) {
    std::atomic<bool> cancel = false;
    TLandscapeRun run;
    run.Jobs = jobs;
    run.Cancel = &cancel;
    run.Progress = CancelOnSignal(cancel);
    std::optional<TLandscape> landscape;
    {
        const py::gil_scoped_release release;
        landscape = sweep.Landscape(run);
    }
    // No landscape means that the run was cancelled. The throw waits until the block above has
    // taken the GIL back, because error_already_set fetches the pending Python exception.
    if (!landscape)
        throw py::error_already_set();
    return std::move(*landscape);
}

// A one-dimensional array over the vector's elements, which it takes over without a copy.
template <typename T> py::array Handed(std::vector<T>&& values, const py::dtype& dtype) {
    auto held = std::make_unique<std::vector<T>>(std::move(values));
    // The unique_ptr still owns the vector here, so it is not leaked if creating the capsule
    // fails.
    const py::capsule owner(held.get(), [](void* p) { delete static_cast<std::vector<T>*>(p); });
    // From here the capsule deletes the vector. The array keeps the capsule as its base, so the
    // elements live as long as an array refers to them.
    std::vector<T>& kept = *held.release();
    // The stride comes from T and not from dtype, so the caller must pass a dtype whose items are
    // sizeof(T) bytes long.
    return py::array(dtype, {static_cast<py::ssize_t>(kept.size())},
                     {static_cast<py::ssize_t>(sizeof(T))}, kept.data(), owner);
}

} // namespace

void RegisterResultTypes() {
    PYBIND11_NUMPY_DTYPE(TSpurRecord, Band, FreqLo, FreqHi, HarmSig, HarmLO, Order, Transform, IsRX,
                         IsTX);
    PYBIND11_NUMPY_DTYPE(TLevelSpurRecord, Band, FreqLo, FreqHi, HarmSig, HarmLO, Order, Transform,
                         IsRX, IsTX, Level);
    PYBIND11_NUMPY_DTYPE(TRankRecord, FirstIF, LastIF, Quality);
    PYBIND11_NUMPY_DTYPE(TZoneRecord, FirstIF, LastIF, Width);
}

py::array SpursArray(const TWorkingSet& work, TSpurView view) {
    // Taken before the GIL is released, so that no other Python thread changes the plan while the
    // job copies from it.
    const TCalculationJob job = work.CalculationJob(view);
    std::optional<TCalculation> calculation;
    {
        const py::gil_scoped_release release;
        calculation = job();
    }
    const TSpurs& spurs = calculation->Spurs;
    const auto count = static_cast<py::ssize_t>(spurs.size());
    // Asks the calculation and not the plan, which another thread may have changed while the GIL
    // was released.
    if (calculation->MixerInUse()) {
        py::array_t<TLevelSpurRecord> records(count);
        TLevelSpurRecord* record = records.mutable_data();
        for (const TSpur& s : spurs) {
            FillSpur(*record, s);
            record->Level = calculation->LevelOf(s);
            ++record;
        }
        return records;
    }
    py::array_t<TSpurRecord> records(count);
    TSpurRecord* record = records.mutable_data();
    for (const TSpur& s : spurs)
        FillSpur(*record++, s);
    return records;
}

py::array ReportArray(const TWorkingSet& work, TSpurView view, bool showAll, TReportSort sort) {
    // Checked first, so that a sort the plan cannot serve is refused before anything is
    // calculated.
    try {
        CheckTableFor(sort, work.Mixer().has_value());
    } catch (const TNeedsMixerTable& refused) {
        throw TError("sort '" + refused.Word() +
                     "' needs a mixer spur table: read_mixer_table(path) or a map with a [Mixer] "
                     "section");
    }
    const TCalculationJob job = work.CalculationJob(view);
    std::vector<TSpurListRow> rows;
    {
        const py::gil_scoped_release release;
        for (const TBadFreqInfo& row : job.Report(job(), {sort, showAll}))
            rows.push_back(ReportCells(row));
    }
    const std::size_t cells = work.Mixer() ? ReportCellNames.size() : ReportCellNames.size() - 1;
    // Widths start at 1, so that a report without rows, or a column of empty texts, still gets the
    // one-character type U1.
    std::vector<py::ssize_t> widths(cells, 1);
    py::list records;
    for (const TSpurListRow& row : rows) {
        py::tuple record(cells);
        for (std::size_t i = 0; i < cells; ++i) {
            py::str text = Text(row[i]);
            // NumPy's U widths count code points, as PyUnicode_GetLength does, and not UTF-8
            // bytes. Texts of 2 and 5 characters make the column U5, so neither is cut off.
            widths[i] = std::max(widths[i], PyUnicode_GetLength(text.ptr()));
            record[i] = std::move(text);
        }
        records.append(std::move(record));
    }
    py::list fields;
    for (std::size_t i = 0; i < cells; ++i)
        fields.append(py::make_tuple(ReportCellNames[i], "U" + std::to_string(widths[i])));
    return RecordArray(records, fields);
}

double PlanScore(const TWorkingSet& work, TWeighting weighting, TSpurView view) {
    // Read once, so that the one-kHz range of the sweep and the IF scored in it are the same
    // number.
    const std::int32_t ifKHz = work.Settings().IFKHz;
    const TSweepJob job = work.Sweep({ifKHz, ifKHz}, CheckedWeighting(work, weighting), view);
    const py::gil_scoped_release release;
    return job.ScoreAsLimited(ifKHz);
}

py::array ScanArray(const TWorkingSet& work, const TSweepRequest& request) {
    const TSweepJob sweep = SweepOf(work, request);
    sweep.CheckLandscapeRange();
    std::atomic<bool> cancel = false;
    std::vector<TRankEntry> entries;
    {
        const py::gil_scoped_release release;
        const TRanking ranking = sweep.Scan(request.Jobs, CancelOnSignal(cancel), &cancel);
        // Copied out because the ranking ends with this block.
        entries.assign(ranking.Entries().begin(), ranking.Entries().end());
    }
    // Scan hands back a ranking and no empty result, so the flag tells whether it was stopped; the
    // entries are then dropped and the pending exception is raised.
    if (cancel)
        throw py::error_already_set();
    py::array_t<TRankRecord> records(static_cast<py::ssize_t>(entries.size()));
    TRankRecord* record = records.mutable_data();
    for (const TRankEntry& entry : entries)
        *record++ = {entry.FirstIF, entry.LastIF, entry.Quality};
    return records;
}

TPyLandscape LandscapeArrays(const TWorkingSet& work, const TSweepRequest& request) {
    TLandscape landscape = ComputeInterruptibly(SweepOf(work, request), request.Jobs);
    py::array_t<std::int64_t> ifKHz(static_cast<py::ssize_t>(landscape.Count()));
    std::int64_t* value = ifKHz.mutable_data();
    // One element per whole kHz: a FirstIF of 450 and a Count of 3 give 450, 451 and 452.
    for (std::int64_t i = 0; i < landscape.Count(); ++i)
        value[i] = landscape.FirstIF + i;
    // Moving takes the vectors out of the landscape, so this has to follow its last other use.
    return {ifKHz, Handed(std::move(landscape.Quality), py::dtype::of<double>()),
            Handed(std::move(landscape.Feasible), py::dtype::of<bool>())};
}

py::array ZonesArray(const TWorkingSet& work, const TSweepRequest& request, double maxQuality,
                     bool anyFeasibility) {
    const TLandscape landscape = ComputeInterruptibly(SweepOf(work, request), request.Jobs);
    std::vector<TZone> zones;
    {
        const py::gil_scoped_release release;
        zones = ZonesOf(landscape, maxQuality, anyFeasibility);
    }
    py::array_t<TZoneRecord> records(static_cast<py::ssize_t>(zones.size()));
    TZoneRecord* record = records.mutable_data();
    for (const TZone& zone : zones)
        *record++ = {zone.FirstIF, zone.LastIF, zone.Width()};
    return records;
}

} // namespace tarnwick::python
