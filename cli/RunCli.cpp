#include "RunCli.h"

#include "CommandList.h"
#include "WorkingSetOptions.h"

#include <CLI/CLI.hpp>

#include <exception>

namespace tarnwick {

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app("Receive spurs and transmit products of a band plan at one IF.\n"
                 "Without MAP the built-in plan: IF 8867 kHz, orders 15 (RX) and 7 (TX), gap 3 %.\n"
                 "Options override the settings of the map.",
                 "tarnwick-cli");
    // One command at most while parsing, so that an unknown word is reported as such; none at
    // all is reported after parsing.
    app.require_subcommand(0, 1);
    app.footer("Exit status: 0 done, 1 the map, IF, gap or mixer table cannot be used, 2 bad "
               "usage.");
    app.get_formatter()->label("SUBCOMMAND", "COMMAND");
    app.set_version_flag("--version", "tarnwick-cli " TARNWICK_VERSION);
    TCommandAction action;
    for (const TAddCommand add : CommandList())
        add(app, action);
    for (CLI::App* command : app.get_subcommands({}))
        command->group("Commands");

    try {
        app.parse(argc, argv);
        if (!action)
            throw CLI::RequiredError("COMMAND");
    } catch (const CLI::ParseError& e) {
        // Help and version requests end parsing with status 0; everything else is bad usage.
        return app.exit(e, out, err) == 0 ? 0 : ExitBadUsage;
    }

    try {
        action(out, err);
        out.flush();
        if (!out)
            throw std::runtime_error("Unable to write to standard output");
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
