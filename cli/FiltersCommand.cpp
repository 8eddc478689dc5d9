/*
 * Writes one row per band with the poles its filters need and, where the band has a filter, how
 * that filter does. The action left by AddFiltersCommand runs WriteFilters, which builds the
 * working set and has it hand over the requirements batch by batch. Small helpers turn each
 * optional value into text, empty when there is none, so that the columns stay aligned.
 */
#include "CliCommand.h"
#include "CommandHelp.h"
#include "CommonOptions.h"
#include "RequirementText.h"
#include "WorkingSetOptions.h"
#include "engine/NumberFormat.h"

#include <memory>
#include <string>

namespace tarnwick {

namespace {

// Worst is an index into the Entries of the same requirements, so both arguments must come from
// one batch. Its presence is tested, not its value: index 0 is a valid worst entry.
std::string WorstText(const TFilterRequirements& requirements, const TSidePoles& side) {
    return side.Worst ? ResponseProduct(requirements.Entries[*side.Worst]) : std::string();
}

std::string VerdictText(const std::optional<TFilterVerdict>& verdict) {
    // The qualified name picks the enclosing namespace's function, which takes the verdict itself,
    // not this wrapper.
    return verdict ? tarnwick::VerdictText(*verdict) : "";
}

// PassLossMin and PassLossMax, empty without a filter.
std::string PassbandLossText(const std::optional<TPassbandLoss>& loss) {
    // The lone tab separates two empty columns. With the seven tabs WriteFilters writes, a row has
    // eight tabs and nine columns whether or not the band has a filter.
    if (!loss)
        return "\t";
    return RoundTrip(loss->Least) + '\t' + RoundTrip(loss->Greatest);
}

// Band by band as the entries are found, so that no more than one band's entries are held.
void WriteFilters(const TCommonOptions& options, std::ostream& out) {
    const TWorkingSet work = WorkingSetOf(options);
    work.ForEachBandRequirements(options.View, [&](const TFilterRequirements& band) {
        for (const TBandFilterNeeds& b : band.Bands)
            out << b.Band << '\t' << PolesText(b.Rx.Poles, b.Rx.InBand) << '\t'
                << PolesText(b.Tx.Poles, b.Tx.InBand) << '\t' << WorstText(band, b.Rx) << '\t'
                << WorstText(band, b.Tx) << '\t' << VerdictText(b.Verdict) << '\t'
                << (b.Verdict ? OptionalNumberText(b.Verdict->WorstMargin) : std::string()) << '\t'
                << PassbandLossText(b.PassbandLoss) << '\n';
    });
}

} // namespace

void AddFiltersCommand(CLI::App& app, TCommandAction& action) {
    auto options = std::make_shared<TCommonOptions>();
    CLI::App* command = app.add_subcommand(
        "filters",
        "The Butterworth poles each selected, feasible band's preselector and output filter\n"
        "need (3 dB edges on the guard range), one band a line, tab-separated:\n"
        "Band RxPoles TxPoles RxWorst TxWorst Verdict WorstMargin PassLossMin PassLossMax\n"
        "(\"in band\" where an entry that meets the passband needs rejection; Worst: the\n"
        "product that sets the figure; with a filter on the band, Verdict \"misses band\"\n"
        "when it loses more than 20 dB somewhere on the band, else \"met\" or \"not met\",\n"
        "and the least margin in dB of the entries that need rejection, empty without a\n"
        "mixer spur table; rejection is measured from the filter's greatest loss on the\n"
        "band, which never flatters; PassLossMin and PassLossMax: the filter's least and\n"
        "greatest loss on the band in dB, empty without a filter)");
    EndHelpWithExample(*command,
                       "tarnwick-cli filters my.ifm --mixer mixer.csv --filter 1=presel.s2p");
    AddCommonOptions(*command, *options);
    AddTargetOptions(*command, *options);
    // Parsing just stores the action; the map is read when the action runs and is given its output
    // stream.
    command->callback([options, &action] {
        action = [options](std::ostream& out, std::ostream&) { WriteFilters(*options, out); };
    });
}

} // namespace tarnwick
