#include "CliCommand.h"
#include "CommandHelp.h"
#include "CommonOptions.h"
#include "SecondStageText.h"
#include "WorkingSetOptions.h"

#include <memory>

namespace tarnwick {

namespace {

struct TChainOptions {
    TCommonOptions Common;
    bool Json = false;
};

void WriteChain(const TChainOptions& options, std::ostream& out) {
    const TWorkingSet work = WorkingSetOf(options.Common);
    RequireSecondStage(work, "chain");
    RequireRoofingOptionFits(work, options.Common.Stage2);
    WriteEntries(out, options.Json, work.Chain(), &ChainLine, &ChainJson);
}

} // namespace

void AddChainCommand(CLI::App& app, TCommandAction& action) {
    auto options = std::make_shared<TChainOptions>();
    CLI::App* command = app.add_subcommand(
        "chain",
        "Each second-mixer response (roofing) as the antenna sees it through the first\n"
        "conversion of each band that takes part, as the band is tuned over its edges; one a\n"
        "line by band and FreqLo, tab-separated: Band AtIF1 FreqLo FreqHi HarmSig HarmLO Sign\n"
        "Order Kind InBand Level Required Poles (MHz; InBand 1 where the range meets the\n"
        "band's guard range: there no preselector helps and the roofing filter must give all\n"
        "of Required). Needs a second IF; exit status 1 where LO2 is not above 0.");
    EndHelpWithExample(
        *command, "tarnwick-cli chain my.ifm --if 45000 --if2 455 --scheme2 2 --mixer mixer.csv");
    AddCommonOptions(*command, options->Common);
    AddTargetLevelOptions(*command, options->Common);
    command->add_flag("--json", options->Json, "write a JSON array of objects instead");
    command->callback([options, &action] {
        action = [options](std::ostream& out, std::ostream&) { WriteChain(*options, out); };
    });
}

} // namespace tarnwick
