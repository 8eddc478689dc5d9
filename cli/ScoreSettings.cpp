#include "ScoreSettings.h"

namespace tarnwick {

void AddWeightOptions(CLI::App& command, TWeightOptions& options) {
    CLI::Option* count = command.add_flag("--count", options.Count, CountHelp);
    command
        .add_option_function<std::string>(
            "--weight",
            [&options](const std::string& word) {
                options.Weight = word == "level"   ? TWeighting::wtLevel
                                 : word == "count" ? TWeighting::wtCount
                                                   : TWeighting::wtOrder;
            },
            "order: the sum of 1/order (default); count: the number of receive kHz and "
            "transmit runs; level: the total power of the spurs, sum of 10^(L/10) over their "
            "levels L in dBc (needs a mixer spur table)")
        ->type_name("WEIGHT")
        ->check(CLI::IsMember({"order", "count", "level"}))
        ->excludes(count);
}

TScanSettings ScoreSettings(TWorkingSet& work, const TWeightOptions& options) {
    const TWeighting weighting =
        options.Count ? TWeighting::wtCount : options.Weight.value_or(TWeighting::wtOrder);
    if (weighting == TWeighting::wtLevel && !work.Mixer())
        throw TUsageError("--weight level needs a mixer spur table: --mixer FILE or a map with a "
                          "[Mixer] section");
    work.SetWeighting(weighting);
    return work.ScoreSettings();
}

} // namespace tarnwick
