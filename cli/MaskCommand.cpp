/*
 * Prints the rejection one band's filter has to give, interval by interval. Parsing fills a shared
 * options object and stores an action; the working set is built and the mask written when that
 * action runs, after the whole command line has been accepted.
 */
#include "CliCommand.h"
#include "CommandHelp.h"
#include "CommonOptions.h"
#include "WorkingSetOptions.h"
#include "engine/NumberFormat.h"

#include <memory>
#include <string>

namespace tarnwick {

namespace {

struct TMaskOptions {
    TCommonOptions Common;
    std::int32_t Band = 0;
    bool Transmit = false;
};

void WriteMask(const TMaskOptions& options, std::ostream& out) {
    const TWorkingSet work = WorkingSetOf(options.Common);
    // Comes before the first line of output, so a refusal leaves standard output empty and ends
    // with the bad-usage exit status.
    if (!work.Mixer())
        throw TUsageError("mask needs a mixer spur table: --mixer FILE or a map with a [Mixer] "
                          "section");
    // Mask takes a receive flag, hence the negation: `--side tx` sets Transmit and passes false,
    // while the default passes true.
    for (const TMaskInterval& m : work.Mask(options.Band, !options.Transmit, options.Common.View))
        out << RoundTrip(m.Lo) << '\t' << RoundTrip(m.Hi) << '\t' << RoundTrip(m.Required) << '\n';
}

} // namespace

void AddMaskCommand(CLI::App& app, TCommandAction& action) {
    auto options = std::make_shared<TMaskOptions>();
    CLI::App* command = app.add_subcommand(
        "mask",
        "The rejection a band's filter must give, frequency by frequency, outside its\n"
        "passband: one interval a line, tab-separated: FreqLo FreqHi Required (MHz, MHz, dB;\n"
        "a single frequency has FreqLo = FreqHi); needs a mixer spur table");
    EndHelpWithExample(*command, "tarnwick-cli mask my.ifm --mixer mixer.csv --band 1 --side tx");
    AddCommonOptions(*command, options->Common);
    AddTargetOptions(*command, options->Common);
    AddBandOption(*command, options->Band);
    command
        ->add_option_function<std::string>(
            "--side", [options](const std::string& side) { options->Transmit = side == "tx"; },
            "rx: the preselector (default); tx: the output filter")
        ->type_name("SIDE")
        ->check(CLI::IsMember({"rx", "tx"}));
    // The stored action holds its own copy of the shared pointer, which keeps the options alive
    // after this function returns. action itself is held by reference and has to outlast parsing.
    command->callback([options, &action] {
        action = [options](std::ostream& out, std::ostream&) { WriteMask(*options, out); };
    });
}

} // namespace tarnwick
