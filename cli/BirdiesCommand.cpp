#include "CliCommand.h"
#include "CommandHelp.h"
#include "CommonOptions.h"
#include "SecondStageText.h"
#include "WorkingSetOptions.h"

#include <memory>

namespace tarnwick {

namespace {

struct TBirdiesOptions {
    TCommonOptions Common;
    bool Json = false;
};

void WriteBirdies(const TBirdiesOptions& options, std::ostream& out) {
    const TWorkingSet work = WorkingSetOf(options.Common);
    WriteEntries(out, options.Json, work.Birdies(), &BirdieLine, &BirdieJson);
}

} // namespace

void AddBirdiesCommand(CLI::App& app, TCommandAction& action) {
    auto options = std::make_shared<TBirdiesOptions>();
    CLI::App* command = app.add_subcommand(
        "birdies",
        "The tuned frequencies of each band that takes part at which the LOs alone make a tone\n"
        "at the output IF (a*LO1 + b*LO2 = k*IF2; without a second IF a*LO1 = k*IF), one a line\n"
        "by band and tuned frequency, tab-separated: Band Tuned HarmLO1 HarmLO2 Sign Order\n"
        "(Tuned in MHz; HarmLO1 a, HarmLO2 b, Sign k, Order a + |b| up to --rx-order). Exit\n"
        "status 1 where LO2 is not above 0.");
    EndHelpWithExample(*command, "tarnwick-cli birdies my.ifm --if 45000 --if2 455 --scheme2 2");
    AddCommonOptions(*command, options->Common);
    command->add_flag("--json", options->Json, "write a JSON array of objects instead");
    command->callback([options, &action] {
        action = [options](std::ostream& out, std::ostream&) { WriteBirdies(*options, out); };
    });
}

} // namespace tarnwick
