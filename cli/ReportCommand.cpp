#include "Calculation.h"
#include "CliCommand.h"
#include "CommonOptions.h"
#include "JsonOutput.h"
#include "SpurListFile.h"
#include "SpurReport.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <vector>

namespace tarnwick {

namespace {

struct TReportOptions {
    TCommonOptions Common;
    bool ShowAll = false;
    bool SortByOrder = false;
    bool Json = false;
};

// Names of the seven cells in JSON: the report row's fields that hold them.
constexpr const char* CellNames[] = {"BandName",  "Mode",    "SpurFreq", "LOFreq",
                                     "OrderText", "Product", "Details"};

nlohmann::ordered_json RowJson(const TSpurListRow& cells) {
    nlohmann::ordered_json row = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < cells.size(); ++i)
        row[CellNames[i]] = cells[i];
    return row;
}

void WriteReport(const TReportOptions& options, std::ostream& out) {
    const TCalculation calculation = PrepareCalculation(options.Common);
    const TBadFreqInfos report =
        BuildReport(FindSpurs(calculation), calculation.Bands, calculation.IFMHz, options.ShowAll,
                    options.SortByOrder);
    std::vector<TSpurListRow> rows;
    for (const TBadFreqInfo& row : report)
        rows.push_back(ReportCells(row));
    if (options.Json) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const TSpurListRow& cells : rows)
            list.push_back(RowJson(cells));
        WriteJson(out, list);
        return;
    }
    out << SpurListText(rows);
}

} // namespace

void AddReportCommand(CLI::App& app, TCommandAction& action) {
    auto options = std::make_shared<TReportOptions>();
    CLI::App* command =
        app.add_subcommand("report", "The \"Spur Details\" rows as the spur list file holds them:\n"
                                     "seven tab-separated cells, CR LF after each line");
    AddCommonOptions(*command, options->Common);
    command->add_flag("--show-all", options->ShowAll,
                      "one row per entry, without folding repeated frequencies");
    command
        ->add_option_function<std::string>(
            "--sort", [options](const std::string& key) { options->SortByOrder = key == "order"; },
            "row order (default frequency)")
        ->type_name("KEY")
        ->check(CLI::IsMember({"frequency", "order"}));
    command->add_flag("--json", options->Json, "write a JSON array of objects instead");
    command->callback([options, &action] {
        action = [options](std::ostream& out) { WriteReport(*options, out); };
    });
}

} // namespace tarnwick
