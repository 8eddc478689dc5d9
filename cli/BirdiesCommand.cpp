/*
 * Registers the birdies command by handing AddEntriesCommand its texts and a Write callback, which
 * passes the working set's birdies to WriteEntries with one formatter for text lines and one for
 * JSON.
 */
#include "EntriesCommand.h"
#include "SecondStageText.h"

namespace tarnwick {

namespace {

constexpr const char* Help =
    "The tuned frequencies of each band that takes part at which the LOs alone make a tone\n"
    "at the output IF (a*LO1 + b*LO2 = k*IF2; without a second IF a*LO1 = k*IF), one a line\n"
    "by band and tuned frequency, tab-separated: Band Tuned HarmLO1 HarmLO2 Sign Order\n"
    "(Tuned in MHz; HarmLO1 a, HarmLO2 b, Sign k, Order a + |b| up to --rx-order). Exit\n"
    "status 1 where LO2 is not above 0.";

} // namespace

void AddBirdiesCommand(CLI::App& app, TCommandAction& action) {
    AddEntriesCommand(
        app, action,
        {.Name = "birdies",
         .Help = Help,
         .Example = "tarnwick-cli birdies my.ifm --if 45000 --if2 455 --scheme2 2",
         .TakesTargetLevels = false,
         .Write = [](const TWorkingSet& work, const TCommonOptions&, bool json, std::ostream& out) {
             // No second IF is demanded first, as the chain command does: without one, LO1 alone
             // can still make a tone at the IF.
             WriteEntries(out, json, work.Birdies(), &BirdieLine, &BirdieJson);
         }});
}

} // namespace tarnwick
