#pragma once

#include <ostream>

namespace tarnwick {

// Exit statuses of tarnwick-cli besides 0.
inline constexpr int ExitBadData = 1;  // the map, IF or gap cannot be used; output failed
inline constexpr int ExitBadUsage = 2; // unknown command or option, malformed option value

// Parses the command line, runs the command it names and returns the exit status. The command's
// output goes to out byte for byte; help goes to out, messages to err.
int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace tarnwick
