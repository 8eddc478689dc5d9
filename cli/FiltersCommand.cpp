#include "CliCommand.h"
#include "CommonOptions.h"
#include "RequirementText.h"
#include "WorkingSetOptions.h"

#include <memory>
#include <string>

namespace tarnwick {

namespace {

std::string WorstText(const TFilterRequirements& requirements, const TSidePoles& side) {
    return side.Worst ? ResponseProduct(requirements.Entries[*side.Worst]) : std::string();
}

std::string VerdictText(const std::optional<TFilterVerdict>& verdict) {
    if (!verdict)
        return {};
    return verdict->Met ? "met" : "not met";
}

void WriteFilters(const TCommonOptions& options, std::ostream& out) {
    const TWorkingSet work = WorkingSetOf(options);
    const std::shared_ptr<const TFilterRequirements> requirements = work.Requirements();
    for (const TBandFilterNeeds& b : requirements->Bands)
        out << b.Band << '\t' << PolesText(b.Rx.Poles, b.Rx.InBand) << '\t'
            << PolesText(b.Tx.Poles, b.Tx.InBand) << '\t' << WorstText(*requirements, b.Rx) << '\t'
            << WorstText(*requirements, b.Tx) << '\t' << VerdictText(b.Verdict) << '\t'
            << (b.Verdict ? OptionalNumberText(b.Verdict->WorstMargin) : std::string()) << '\n';
}

} // namespace

void AddFiltersCommand(CLI::App& app, TCommandAction& action) {
    auto options = std::make_shared<TCommonOptions>();
    CLI::App* command = app.add_subcommand(
        "filters",
        "The Butterworth poles each selected, feasible band's preselector and output filter\n"
        "need (3 dB edges on the guard range), one band a line, tab-separated:\n"
        "Band RxPoles TxPoles RxWorst TxWorst Verdict WorstMargin (\"in band\" where an entry\n"
        "that meets the passband needs rejection; Worst: the product that sets the figure;\n"
        "with a filter on the band, Verdict \"met\" or \"not met\" and the least margin in dB\n"
        "of the entries that need rejection; empty without a mixer spur table)");
    AddCommonOptions(*command, *options);
    AddTargetOptions(*command, *options);
    command->callback([options, &action] {
        action = [options](std::ostream& out) { WriteFilters(*options, out); };
    });
}

} // namespace tarnwick
