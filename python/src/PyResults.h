#pragma once

#include "engine/QualityScore.h"
#include "engine/SpurReport.h"
#include "workset/TWorkingSet.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstdint>
#include <optional>

namespace tarnwick::python {

namespace py = pybind11;

// The results of a plan as NumPy arrays, each computed through the working set as the command
// line computes it, with the GIL released: every function works on a job that holds its own copy
// of what it computes from (the bands, settings and table), so that another thread may change the
// plan meanwhile.
// List-of-records results are structured arrays whose fields are named and ordered as the command
// line's JSON, with the records in the command line's order.

// Makes the record types known to NumPy; once, when the module is imported.
void RegisterResultTypes();

// The spur list: Band FreqLo FreqHi HarmSig HarmLO Order Transform IsRX IsTX (and Level with a
// mixer table).
py::array SpursArray(const TWorkingSet& work, TSpurView view);

// The report rows: BandName Mode SpurFreq LOFreq OrderText Product Details (and Level with a
// mixer table), as texts.
py::array ReportArray(const TWorkingSet& work, TSpurView view, bool showAll, TReportSort sort);

// The score at the plan's IF.
double PlanScore(const TWorkingSet& work, TWeighting weighting, TSpurView view);

// What a sweep of a range is given: the range (by default around the plan's IF), the weighting,
// the view and the threads.
struct TSweepRequest {
    std::optional<std::int32_t> From;
    std::optional<std::int32_t> To;
    TWeighting Weighting = TWeighting::wtOrder;
    TSpurView View = TSpurView::svBoth;
    std::int32_t Jobs = 1;
};

// The 32 best IFs of the sweep: FirstIF LastIF Quality.
py::array ScanArray(const TWorkingSet& work, const TSweepRequest& request);

// The landscape of a range: the arrays if_khz, quality and feasible, handed over without a copy.
struct TPyLandscape {
    py::array IFKHz;
    py::array Quality;
    py::array Feasible;
};
TPyLandscape LandscapeArrays(const TWorkingSet& work, const TSweepRequest& request);

// The spur-free zones of a range: FirstIF LastIF Width.
py::array ZonesArray(const TWorkingSet& work, const TSweepRequest& request, double maxQuality,
                     bool anyFeasibility);

} // namespace tarnwick::python
