#pragma once

#include "engine/BandChart.h"
#include "engine/BandPlan.h"
#include "engine/MixerTable.h"
#include "engine/SpurReport.h"
#include "engine/SpurSearch.h"
#include "workset/WorkSettings.h"

#include <optional>

namespace tarnwick {

// One calculation of the spur list: what it was made from and what it found.
struct TCalculation {
    TWorkSettings Settings;
    TSpurView View = TSpurView::svBoth;
    std::optional<TMixer> Mixer; // none: no levels, no limit
    // Ordered as the search orders it, the entries below the table's limit left out.
    TSpurs Spurs;
    // The chart's scale and origin over the bands as they were limited for the calculation.
    TChartValues Chart;

    const TMixer* MixerInUse() const { return Mixer ? &*Mixer : nullptr; }
    // The level (dBc) of one of the entries from the table (SpurLevel); only with a table.
    double LevelOf(const TSpur& spur) const;
};

// The spur list of bands already limited for the settings' IF and gap (UpdateBandLimits): the
// search at the IF in MHz with the settings' orders and the view, then the table's limit.
TCalculation Calculate(const TBands& limitedBands, const TWorkSettings& settings, TSpurView view,
                       const std::optional<TMixer>& mixer);

// How a report shows a calculation: the choices of "Sort by" and "Show all products", and the
// decimal separator its numbers are written with.
struct TReportOptions {
    TReportSort Sort = TReportSort::rsFrequency;
    bool ShowAll = false;
    char Separator = '.';

    bool operator==(const TReportOptions&) const = default;
};

// The report rows of a calculation of these bands (BuildReport, with the calculation's table).
TBadFreqInfos ReportOf(const TCalculation& calculation, const TBands& limitedBands,
                       const TReportOptions& options);

// One calculation with everything it is made from held by value, so that it can run on another
// thread while the plan changes. Made by TWorkingSet::CalculationJob.
struct TCalculationJob {
    TBands Bands; // limited for the settings' IF and gap
    TWorkSettings Settings;
    TSpurView View = TSpurView::svBoth;
    std::optional<TMixer> Mixer;

    TCalculation operator()() const { return Calculate(Bands, Settings, View, Mixer); }
    // The report rows of this calculation, made by it.
    TBadFreqInfos Report(const TCalculation& calculation, const TReportOptions& options) const {
        return ReportOf(calculation, Bands, options);
    }
};

} // namespace tarnwick
