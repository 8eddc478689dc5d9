/*
 * Defines the options shared by the commands that score a range of IFs and turns them into a
 * sweep. The range ends stay unset unless given, because their defaults depend on the working
 * set's IF, which is known only after parsing.
 */
#include "SweepOptions.h"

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

TSweepJob SweepOf(const TSweepOptions& options, const TWorkingSet& work) {
    const TWeighting weighting = ChosenWeighting(work, options.Weight);
    const TIFRange around = work.DefaultRange();
    // Each end falls back on its own: with an IF of 45000 and only --to 45200, the sweep runs from
    // 44500 to 45200.
    return work.Sweep({options.From.value_or(around.FirstIF), options.To.value_or(around.LastIF)},
                      weighting, options.Common.View);
}

} // namespace tarnwick
