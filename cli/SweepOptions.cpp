#include "SweepOptions.h"

#include "ScoreSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnwick {

namespace {

std::int32_t ClampedKHz(std::int64_t kHz) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        kHz, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

void AddSweepOptions(CLI::App& command, TSweepOptions& options, const std::string& jobsHelp) {
    AddCommonOptions(command, options.Common);
    AddWeightOptions(command, options.Weight);
    command.add_option("--from", options.From, "first IF in kHz (default IF - 500)")
        ->type_name("KHZ")
        ->transform(DecimalInteger());
    command.add_option("--to", options.To, "last IF in kHz (default IF + 500)")
        ->type_name("KHZ")
        ->transform(DecimalInteger());
    command.add_option("--jobs", options.Jobs, jobsHelp)
        ->type_name("N")
        ->transform(DecimalInteger())
        ->check(CLI::Range(1, MaxJobs));
}

TScanSettings SweepSettings(const TSweepOptions& options, const TCalculation& calculation) {
    // The IF was checked to be whole kHz, so this gives it back exactly.
    const std::int64_t ifKHz = std::llround(calculation.IFMHz * 1000);
    TScanSettings settings = ScoreSettings(calculation, options.Weight);
    settings.StartIF = options.From.value_or(ClampedKHz(ifKHz - 500));
    settings.StopIF = options.To.value_or(ClampedKHz(ifKHz + 500));
    return settings;
}

} // namespace tarnwick
