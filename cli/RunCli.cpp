#include "RunCli.h"

#include "CommandHelp.h"
#include "CommandList.h"
#include "WorkingSetOptions.h"

#include <CLI/CLI.hpp>

#include <exception>

namespace tarnwick {

namespace {

// Whether everything written reached the output; says so when it did not (a full disk, a
// closed standard output).
bool Flushed(std::ostream& out, std::ostream& err) {
    out.flush();
    if (out)
        return true;
    err << "tarnwick-cli: Unable to write to standard output\n";
    return false;
}

} // namespace

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app("Receive spurs and transmit products of a band plan at one IF.\n"
                 "Without MAP the built-in plan: IF 8867 kHz, orders 15 (RX) and 7 (TX), gap 3 %.\n"
                 "Options override the settings of the map.",
                 "tarnwick-cli");
    // One command at most while parsing, so that an unknown word is reported as such; none at
    // all is reported after parsing.
    app.require_subcommand(0, 1);
    app.footer("Exit status: 0 done; 2 an option or argument that does not parse or lies outside\n"
               "its documented range (a filter description and a second-stage value included),\n"
               "an unknown command or word, a level option without a mixer table, roofing,\n"
               "chain and pairs without a second IF; 1 a file that cannot be read or used, a\n"
               "band number not in the plan, a plan or range the computation refuses (an IF\n"
               "range with an end of 0 or From > To, more than 10000000 IFs or pairs, an IF at\n"
               "or below 0 for the filter commands, a second LO at or below 0), output that\n"
               "cannot be written.");
    app.get_formatter()->label("SUBCOMMAND", "COMMAND");
    app.set_version_flag("--version", "tarnwick-cli " TARNWICK_VERSION);
    TCommandAction action;
    for (const TAddCommand add : CommandList())
        add(app, action);
    for (CLI::App* command : app.get_subcommands({}))
        command->group("Commands");
    // After the commands, which take the footer as it was and end it with their own example.
    EndHelpWithExample(app, "tarnwick-cli report my.ifm --if 10700");

    try {
        app.parse(argc, argv);
        if (!action)
            throw CLI::RequiredError("COMMAND");
    } catch (const CLI::ParseError& e) {
        // Help and version requests end parsing with status 0; everything else is bad usage.
        if (app.exit(e, out, err) != 0)
            return ExitBadUsage;
        return Flushed(out, err) ? 0 : ExitBadData;
    }

    try {
        action(out, err);
        if (!Flushed(out, err))
            return ExitBadData;
    } catch (const TUsageError& e) {
        err << "tarnwick-cli: " << e.what() << '\n';
        return ExitBadUsage;
    } catch (const std::exception& e) {
        err << "tarnwick-cli: " << e.what() << '\n';
        return ExitBadData;
    }
    return 0;
}

} // namespace tarnwick
