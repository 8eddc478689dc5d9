#include "CliCommand.h"
#include "CommandHelp.h"
#include "CommonOptions.h"
#include "SecondStageText.h"
#include "WorkingSetOptions.h"

#include <memory>

namespace tarnwick {

namespace {

struct TRoofingOptions {
    TCommonOptions Common;
    bool Json = false;
};

void WriteRoofing(const TRoofingOptions& options, std::ostream& out) {
    const TWorkingSet work = WorkingSetOf(options.Common);
    RequireSecondStage(work, "roofing");
    RequireRoofingOptionFits(work, options.Common.Stage2);
    WriteEntries(out, options.Json, work.Roofing(), &RoofingLine, &RoofingJson);
}

} // namespace

void AddRoofingCommand(CLI::App& app, TCommandAction& action) {
    auto options = std::make_shared<TRoofingOptions>();
    CLI::App* command = app.add_subcommand(
        "roofing",
        "The second mixer's responses, which the roofing filter on the first IF must reject,\n"
        "one a line in ascending AtIF1, tab-separated: AtIF1 HarmSig HarmLO Sign Order Kind\n"
        "Level Required Poles (AtIF1 g in MHz, where p*g + q*LO2 = j*IF2: HarmSig p, HarmLO q,\n"
        "Sign j; Kind \"second image\", \"half-IF2\", \"IF2\", \"LO2 harmonic\" or empty; with a\n"
        "mixer spur table the level in dBc, the rejection required in dB and the roofing\n"
        "filter's Butterworth poles that give it, \"in band\" inside its passband). Needs a\n"
        "second IF; exit status 1 where LO2 is not above 0.");
    EndHelpWithExample(
        *command, "tarnwick-cli roofing my.ifm --if 45000 --if2 455 --scheme2 2 --mixer mixer.csv");
    AddCommonOptions(*command, options->Common);
    AddTargetLevelOptions(*command, options->Common);
    command->add_flag("--json", options->Json, "write a JSON array of objects instead");
    command->callback([options, &action] {
        action = [options](std::ostream& out, std::ostream&) { WriteRoofing(*options, out); };
    });
}

} // namespace tarnwick
