#pragma once

#include <CLI/CLI.hpp>

#include <string_view>

namespace tarnwick {

// Ends a command's help with one example line, "Example: tarnwick-cli ...", below the footer it
// has (the exit statuses it takes from the program's help).
void EndHelpWithExample(CLI::App& command, std::string_view example);

} // namespace tarnwick
