/*
 * Rebuilds the footer as one string, because setting a footer replaces the old text; a blank line
 * parts the two.
 */
#include "CommandHelp.h"

#include <string>

namespace tarnwick {

void EndHelpWithExample(CLI::App& command, std::string_view example) {
    std::string footer = command.get_footer();
    if (!footer.empty())
        footer += "\n\n";
    footer += "Example: ";
    footer += example;
    command.footer(footer);
}

} // namespace tarnwick
