/*
 * Registers the chain command by handing AddEntriesCommand its texts and a Write callback. The
 * callback first checks that the second stage and its options can be used, then passes the chain
 * entries to WriteEntries with a text and a JSON formatter.
 */
#include "EntriesCommand.h"
#include "SecondStageText.h"

namespace tarnwick {

namespace {

constexpr const char* Help =
    "Each second-mixer response (roofing) as the antenna sees it through the first\n"
    "conversion of each band that takes part, as the band is tuned over its edges; one a\n"
    "line by band and FreqLo, tab-separated: Band AtIF1 FreqLo FreqHi HarmSig HarmLO Sign\n"
    "Order Kind InBand Level Required Poles (MHz; InBand 1 where the range meets the\n"
    "band's guard range: there no preselector helps and the roofing filter must give all\n"
    "of Required). Needs a second IF; exit status 1 where LO2 is not above 0.";

} // namespace

void AddChainCommand(CLI::App& app, TCommandAction& action) {
    AddEntriesCommand(
        app, action,
        {.Name = "chain",
         .Help = Help,
         .Example = "tarnwick-cli chain my.ifm --if 45000 --if2 455 --scheme2 2 --mixer mixer.csv",
         .TakesTargetLevels = true,
         .Write = [](const TWorkingSet& work, const TCommonOptions& options, bool json,
                     std::ostream& out) {
             // Neither check returns anything used here, so it can stop the command only by
             // throwing; both stand before WriteEntries so that no entry is written first.
             RequireSecondStage(work, "chain");
             RequireRoofingOptionFits(work, options.Stage2);
             WriteEntries(out, json, work.Chain(), &ChainLine, &ChainJson);
         }});
}

} // namespace tarnwick
