#include "ScoreSettings.h"

namespace tarnwick {

void AddWeightOptions(CLI::App& command, TWeightOptions& options) {
    CLI::Option* count = command.add_flag("--count", options.Count, CountHelp);
    command
        .add_option_function<std::string>(
            "--weight",
            [&options](const std::string& word) {
                options.Weight = word == "level"   ? TWeighting::wtLevel
                                 : word == "poles" ? TWeighting::wtPoles
                                 : word == "count" ? TWeighting::wtCount
                                                   : TWeighting::wtOrder;
            },
            "order: the sum of 1/order (default); count: the number of receive kHz and "
            "transmit runs; level: the total power of the spurs, sum of 10^(L/10) over their "
            "levels L in dBc (needs a mixer spur table); poles: the Butterworth poles the bands' "
            "filters need, summed over the bands (receive and transmit, each capped at 100, "
            "\"in band\" 100; needs a mixer spur table)")
        ->type_name("WEIGHT")
        ->check(CLI::IsMember({"order", "count", "level", "poles"}))
        ->excludes(count);
}

TScanSettings ScoreSettings(TWorkingSet& work, const TWeightOptions& options) {
    const TWeighting weighting =
        options.Count ? TWeighting::wtCount : options.Weight.value_or(TWeighting::wtOrder);
    const bool needsTable = weighting == TWeighting::wtLevel || weighting == TWeighting::wtPoles;
    if (needsTable && !work.Mixer())
        throw TUsageError(std::string("--weight ") +
                          (weighting == TWeighting::wtLevel ? "level" : "poles") +
                          " needs a mixer spur table: --mixer FILE or a map with a [Mixer] "
                          "section");
    work.SetWeighting(weighting);
    return work.ScoreSettings();
}

} // namespace tarnwick
