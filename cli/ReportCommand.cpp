/*
 * Writes the spur rows of a plan, either as spur list text or as a JSON array. Both forms start
 * from the same cells, so they agree on content and row order and differ only in the last step.
 * The sort key is checked against the working set and not while parsing, because the mixer table
 * it may need can come from the map as well as from an option.
 */
#include "CliCommand.h"
#include "CommandHelp.h"
#include "CommonOptions.h"
#include "JsonOutput.h"
#include "WorkingSetOptions.h"
#include "engine/SpurReport.h"
#include "storage/SpurListFile.h"
#include "workset/OptionWords.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <vector>

namespace tarnwick {

namespace {

struct TReportCommandOptions {
    TCommonOptions Common;
    bool ShowAll = false;
    TReportSort Sort = TReportSort::rsFrequency;
    bool Json = false;
};

// Names are matched to cells by position, so the length of the row decides which keys appear: a
// row of seven cells has no key for the eighth. The ordered JSON type keeps the keys in column
// order, where the default one would sort them by name.
nlohmann::ordered_json RowJson(const TSpurListRow& cells) {
    nlohmann::ordered_json row = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < cells.size(); ++i)
        row[ReportCellNames[i]] = cells[i];
    return row;
}

void WriteReport(const TReportCommandOptions& options, std::ostream& out) {
    const TWorkingSet work = WorkingSetOf(options.Common);
    try {
        CheckTableFor(options.Sort, work.Mixer().has_value());
    } catch (const TNeedsMixerTable& refused) {
        // Raised again as a usage error so that the message names the option and the exit status
        // is the one for bad usage; otherwise RunCli's general handler would report bad data.
        throw TUsageError("--sort " + refused.Word() +
                          " needs a mixer spur table: --mixer FILE or a map with a [Mixer] "
                          "section");
    }
    std::vector<TSpurListRow> rows;
    for (const TBadFreqInfo& row :
         work.Report(options.Common.View, {options.Sort, options.ShowAll}))
        rows.push_back(ReportCells(row));
    if (options.Json) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const TSpurListRow& cells : rows)
            list.push_back(RowJson(cells));
        WriteJson(out, list);
        return;
    }
    // No line end is added here, since the text already carries its own CR LF after each line.
    out << SpurListText(rows);
}

} // namespace

void AddReportCommand(CLI::App& app, TCommandAction& action) {
    auto options = std::make_shared<TReportCommandOptions>();
    CLI::App* command =
        app.add_subcommand("report", "The \"Spur Details\" rows as the spur list file holds them:\n"
                                     "seven tab-separated cells (eight with a mixer spur\n"
                                     "table: the level in dBc), CR LF after each line");
    EndHelpWithExample(*command, "tarnwick-cli report my.ifm --mixer mixer.csv --sort level");
    AddCommonOptions(*command, options->Common);
    command->add_flag("--show-all", options->ShowAll,
                      "one row per entry, without folding repeated frequencies");
    command
        ->add_option_function<std::string>(
            "--sort",
            [options](const std::string& key) {
                // The fallback only satisfies the type: the check below draws its words from the
                // same table, so a word that gets here has a value.
                options->Sort = ValueOfWord(SortWords, key).value_or(TReportSort::rsFrequency);
            },
            "row order (default frequency; level: strongest first, needs a mixer spur table)")
        ->type_name("KEY")
        ->check(CLI::IsMember(WordsOf(SortWords)));
    command->add_flag("--json", options->Json, "write a JSON array of objects instead");
    command->callback([options, &action] {
        action = [options](std::ostream& out, std::ostream&) { WriteReport(*options, out); };
    });
}

} // namespace tarnwick
