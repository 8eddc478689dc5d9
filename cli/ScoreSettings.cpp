/*
 * Defines the options that choose a score's weighting and resolves them to one value. The first
 * function is called while commands are set up, the second after parsing, when the working set can
 * tell whether there is a mixer table.
 */
#include "ScoreSettings.h"

namespace tarnwick {

// The options are bound by reference and written during parsing, so they must outlive it.
void AddWeightOptions(CLI::App& command, TWeightOptions& options) {
    CLI::Option* count = command.add_flag("--count", options.Count, CountHelp);
    command
        .add_option_function<std::string>(
            "--weight",
            [&options](const std::string& word) {
                options.Weight = ValueOfWord(WeightingWords, word).value_or(TWeighting::wtOrder);
            },
            "order: the sum of 1/order (default); count: the number of receive kHz and "
            "transmit runs; level: the total power of the spurs, sum of 10^(L/10) over their "
            "levels L in dBc (needs a mixer spur table); poles: the Butterworth poles the bands' "
            "filters need, summed over the bands (receive and transmit, each capped at 100, "
            "\"in band\" 100; needs a mixer spur table); shortfall: the dB the bands' filters "
            "leave short of what the entries require, summed (a band without a filter rejects "
            "nothing; needs a mixer spur table)")
        ->type_name("WEIGHT")
        ->check(CLI::IsMember(WordsOf(WeightingWords)))
        ->excludes(count);
}

TWeighting ChosenWeighting(const TWorkingSet& work, const TWeightOptions& options) {
    // Count and weight exclude each other on the command line, so the order of this choice matters
    // only for options filled in another way. With neither given the result is wtOrder.
    const TWeighting weighting =
        options.Count ? TWeighting::wtCount : options.Weight.value_or(TWeighting::wtOrder);
    try {
        CheckTableFor(weighting, work.Mixer().has_value());
    } catch (const TNeedsMixerTable& refused) {
        // Names the option and the word that was refused, and gives the usage exit status.
        throw TUsageError("--weight " + refused.Word() +
                          " needs a mixer spur table: --mixer FILE or a map with a [Mixer] "
                          "section");
    }
    return weighting;
}

} // namespace tarnwick
