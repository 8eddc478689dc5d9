#pragma once

#include "CliCommand.h"

#include <span>

namespace tarnwick {

// Every command of tarnwick-cli, in the order the help lists them. The list is generated from
// the command names in cli/CMakeLists.txt.
std::span<const TAddCommand> CommandList();

} // namespace tarnwick
