#pragma once

#include "CliCommand.h"
#include "CommandHelp.h"
#include "CommonOptions.h"
#include "WorkingSetOptions.h"

#include <functional>
#include <memory>
#include <ostream>

namespace tarnwick {

// A command that lists entries of the plan (roofing, chain, birdies): the map and common options,
// the target levels where its entries carry requirements, and --json.
struct TEntriesCommand {
    const char* Name;
    const char* Help;
    const char* Example;
    bool TakesTargetLevels;
    // Writes the entries of the working set the options make, one a line or as JSON.
    std::function<void(const TWorkingSet& work, const TCommonOptions& options, bool json,
                       std::ostream& out)>
        Write;
};

inline void AddEntriesCommand(CLI::App& app, TCommandAction& action, TEntriesCommand entries) {
    struct TOptions {
        TCommonOptions Common;
        bool Json = false;
    };
    auto options = std::make_shared<TOptions>();
    CLI::App* command = app.add_subcommand(entries.Name, entries.Help);
    EndHelpWithExample(*command, entries.Example);
    AddCommonOptions(*command, options->Common);
    if (entries.TakesTargetLevels)
        AddTargetLevelOptions(*command, options->Common);
    command->add_flag("--json", options->Json, "write a JSON array of objects instead");
    command->callback([options, write = std::move(entries.Write), &action] {
        action = [options, write](std::ostream& out, std::ostream&) {
            write(WorkingSetOf(options->Common), options->Common, options->Json, out);
        };
    });
}

} // namespace tarnwick
