#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <ostream>

#include "engine/Error.h"

namespace tarnwick {

// The work a parsed command line asks for. It writes the command's output to out, warnings that
// leave the exit status as it is to err, and throws TError when the data (the map, the IF or gap
// text) is unusable.
using TCommandAction = std::function<void(std::ostream& out, std::ostream& err)>;

// Adds one command, with its options, to the parser. When the command line selects it, its
// callback stores the work to do in the action; nothing runs while parsing.
using TAddCommand = void (*)(CLI::App& app, TCommandAction& action);

} // namespace tarnwick
