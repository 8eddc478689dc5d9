#include "SweepOptions.h"

#include "LandscapeRange.h"
#include "ScoreSettings.h"

namespace tarnwick {

void AddSweepOptions(CLI::App& command, TSweepOptions& options, const std::string& jobsHelp) {
    AddCommonOptions(command, options.Common);
    AddWeightOptions(command, options.Weight);
    AddTargetOptions(command, options.Common);
    command
        .add_option("--from", options.From,
                    "first IF in kHz, may be negative, not 0 (default IF - 500)")
        ->type_name("KHZ")
        ->transform(DecimalInteger());
    command
        .add_option("--to", options.To,
                    "last IF in kHz, not 0, not below --from (default IF + 500);\n"
                    "the range may pass through 0")
        ->type_name("KHZ")
        ->transform(DecimalInteger());
    command.add_option("--jobs", options.Jobs, jobsHelp)
        ->type_name("N")
        ->transform(DecimalInteger())
        ->check(CLI::Range(1, MaxJobs));
}

TScanSettings SweepSettings(const TSweepOptions& options, TWorkingSet& work,
                            TDefaultRange defaultRange) {
    const std::int32_t ifKHz = work.Settings().IFKHz;
    const std::pair<std::int32_t, std::int32_t> around = defaultRange == TDefaultRange::Landscape
                                                             ? LandscapeRangeAround(ifKHz)
                                                             : SweepRangeAround(ifKHz);
    TScanSettings settings = ScoreSettings(work, options.Weight);
    settings.StartIF = options.From.value_or(around.first);
    settings.StopIF = options.To.value_or(around.second);
    return settings;
}

} // namespace tarnwick
