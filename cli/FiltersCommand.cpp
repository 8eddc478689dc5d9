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

void WriteFilters(const TCommonOptions& options, std::ostream& out) {
    const TWorkingSet work = WorkingSetOf(options);
    const std::shared_ptr<const TFilterRequirements> requirements = work.Requirements();
    for (const TBandFilterNeeds& b : requirements->Bands)
        out << b.Band << '\t' << PolesText(b.Rx.Poles, b.Rx.InBand) << '\t'
            << PolesText(b.Tx.Poles, b.Tx.InBand) << '\t' << WorstText(*requirements, b.Rx) << '\t'
            << WorstText(*requirements, b.Tx) << '\n';
}

} // namespace

void AddFiltersCommand(CLI::App& app, TCommandAction& action) {
    auto options = std::make_shared<TCommonOptions>();
    CLI::App* command = app.add_subcommand(
        "filters",
        "The Butterworth poles each selected, feasible band's preselector and output filter\n"
        "need (3 dB edges on the guard range), one band a line, tab-separated:\n"
        "Band RxPoles TxPoles RxWorst TxWorst (\"in band\" where an entry that meets the\n"
        "passband needs rejection; Worst: the product that sets the figure; empty without a\n"
        "mixer spur table)");
    AddCommonOptions(*command, *options);
    AddTargetOptions(*command, *options);
    command->callback([options, &action] {
        action = [options](std::ostream& out) { WriteFilters(*options, out); };
    });
}

} // namespace tarnwick
