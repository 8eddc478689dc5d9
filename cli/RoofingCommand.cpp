/*
 * Describes the `roofing` subcommand to AddEntriesCommand, which is given the texts, a flag for
 * the target and level options, and the function that writes the entries.
 */
#include "EntriesCommand.h"
#include "SecondStageText.h"

namespace tarnwick {

namespace {

constexpr const char* Help =
    "The second mixer's responses, which the roofing filter on the first IF must reject,\n"
    "one a line in ascending AtIF1, tab-separated: AtIF1 HarmSig HarmLO Sign Order Kind\n"
    "Level Required Poles (AtIF1 g in MHz, where p*g + q*LO2 = j*IF2: HarmSig p, HarmLO q,\n"
    "Sign j; Kind \"second image\", \"half-IF2\", \"IF2\", \"LO2 harmonic\" or empty; with a\n"
    "mixer spur table the level in dBc, the rejection required in dB and the roofing\n"
    "filter's Butterworth poles that give it, \"in band\" inside its passband). Needs a\n"
    "second IF; exit status 1 where LO2 is not above 0.";

} // namespace

void AddRoofingCommand(CLI::App& app, TCommandAction& action) {
    // Designated initializers must follow the order in which the members are declared, so a new
    // one has to be put in its matching place.
    AddEntriesCommand(
        app, action,
        {.Name = "roofing",
         .Help = Help,
         .Example =
             "tarnwick-cli roofing my.ifm --if 45000 --if2 455 --scheme2 2 --mixer mixer.csv",
         .TakesTargetLevels = true,
         .Write = [](const TWorkingSet& work, const TCommonOptions& options, bool json,
                     std::ostream& out) {
             // Both checks precede Roofing() and the first output, so a plan without a second IF
             // is refused by name and not after part of a list.
             RequireSecondStage(work, "roofing");
             RequireRoofingOptionFits(work, options.Stage2);
             WriteEntries(out, json, work.Roofing(), &RoofingLine, &RoofingJson);
         }});
}

} // namespace tarnwick
