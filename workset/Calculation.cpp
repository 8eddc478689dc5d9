#include "workset/Calculation.h"

#include "engine/SpurLevel.h"

namespace tarnwick {

TCalculation Calculate(const TBands& limitedBands, const TWorkSettings& settings, TSpurView view,
                       const std::optional<TMixer>& mixer) {
    TCalculation calculation{settings, view, mixer, {}, ChartValues(limitedBands)};
    SearchSpurs(limitedBands, calculation.Spurs, settings.IFMHz(), settings.MaxOrderRX,
                settings.MaxOrderTX, view);
    // Entries below the limit are left out of every result as if the search had not found them.
    if (mixer)
        DropBelowLimit(calculation.Spurs, *mixer);
    return calculation;
}

double TCalculation::LevelOf(const TSpur& spur) const {
    return SpurLevel(*Mixer, spur);
}

TBadFreqInfos ReportOf(const TCalculation& calculation, const TBands& limitedBands,
                       const TReportOptions& options) {
    return BuildReport(calculation.Spurs, limitedBands, calculation.Settings.IFMHz(),
                       options.ShowAll, options.Sort, calculation.MixerInUse(), options.Separator);
}

} // namespace tarnwick
