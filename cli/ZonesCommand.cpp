/*
 * Registers the zones subcommand, which reports the runs of IFs whose score stays within a bound.
 * The stored closure builds the working set and the sweep, scores the range into a landscape with
 * the chosen number of threads, has the zones extracted from it and writes them as text or JSON.
 * The bound and the band condition act only on the extraction, so they do not change the scores.
 */
#include "BandWarnings.h"
#include "CliCommand.h"
#include "CliLandscape.h"
#include "CommandHelp.h"
#include "JsonOutput.h"
#include "SweepOptions.h"

#include <memory>
#include <string>

namespace tarnwick {

namespace {

struct TZonesOptions {
    TSweepOptions Sweep;
    // An upper bound; the default of 0 gives the zones the help calls spur-free.
    double MaxQuality = 0;
    bool Any = false;
    bool Json = false;
};

void WriteZones(const TZonesOptions& options, std::ostream& out, std::ostream& err) {
    const TWorkingSet work = WorkingSetOf(options.Sweep.Common);
    // Before the warnings, so a weighting that lacks its mixer table is refused before anything is
    // written to err.
    const TSweepJob sweep = SweepOf(options.Sweep, work);
    WarnOfBandsWithFMinAboveFMax(work.Bands(), err);
    // The zones are all found before output starts, so a failure while scoring leaves out empty.
    const std::vector<TZone> zones =
        ZonesOf(CliLandscape(sweep, options.Sweep.Jobs), options.MaxQuality, options.Any);
    if (options.Json) {
        // The callback builds the object for one index at a time and reads zones by reference, so
        // the vector must stay unchanged during the call.
        WriteJsonArray(out, static_cast<std::int64_t>(zones.size()), [&](std::int64_t i) {
            const TZone& zone = zones[static_cast<std::size_t>(i)];
            return nlohmann::ordered_json{
                {"FirstIF", zone.FirstIF}, {"LastIF", zone.LastIF}, {"Width", zone.Width()}};
        });
        return;
    }
    // Both ends belong to a zone, so 8000 to 8010 is written with a width of 11. No zones means no
    // output at all, not even a blank line.
    for (const TZone& zone : zones)
        out << zone.FirstIF << '\t' << zone.LastIF << '\t' << zone.Width() << '\n';
}

} // namespace

void AddZonesCommand(CLI::App& app, TCommandAction& action) {
    auto options = std::make_shared<TZonesOptions>();
    CLI::App* command = app.add_subcommand(
        "zones", "The spur-free zones of a range of IFs in IF order, one a line, tab-separated:\n"
                 "FirstIF LastIF Width (kHz; Width = LastIF - FirstIF + 1): the longest runs of\n"
                 "IFs whose score is 0 and at which every selected band has a positive LO\n"
                 "(with --weight shortfall: every requirement met by the bands' filters).\n"
                 "Nothing is printed when there is none.");
    EndHelpWithExample(*command, "tarnwick-cli zones my.ifm --from 1000 --to 60000");
    AddSweepOptions(*command, options->Sweep,
                    "threads that score the IFs; the zones are the same (default 1)");
    command
        ->add_option("--max-quality", options->MaxQuality,
                     "runs whose score is at most Q instead of 0")
        ->type_name("Q")
        ->transform(DecimalNumber());
    command->add_flag("--any", options->Any,
                      "runs whether or not every selected band has a positive LO");
    command->add_flag("--json", options->Json, "write a JSON array of objects instead");
    // Only the pointer is copied into the action, so the values CLI11 has parsed are those
    // WriteZones reads.
    command->callback([options, &action] {
        action = [options](std::ostream& out, std::ostream& err) {
            WriteZones(*options, out, err);
        };
    });
}

} // namespace tarnwick
