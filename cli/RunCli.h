#pragma once

#include <ostream>

namespace tarnwick {

// Exit statuses of tarnwick-cli besides 0.
// A file that cannot be read or used, a band not in the plan, a plan or range the computation
// refuses, output that cannot be written (help and version included).
inline constexpr int ExitBadData = 1;
// An option or argument that does not parse or lies outside its documented range, an unknown
// command or word, a level option without a mixer table.
inline constexpr int ExitBadUsage = 2;

// Parses the command line, runs the command it names and returns the exit status. The command's
// output goes to out byte for byte; help goes to out, messages to err.
int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace tarnwick
