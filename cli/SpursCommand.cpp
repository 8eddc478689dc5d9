/*
 * Registers the spurs subcommand, which lists the spurs calculated for the working set under the
 * chosen view. The closure stored by the parse builds the working set, takes its calculation and
 * writes the list as text lines or as one JSON array. Both forms start from the same nine fields
 * and gain a level only when the calculation uses a mixer.
 */
#include "CliCommand.h"
#include "CommandHelp.h"
#include "CommonOptions.h"
#include "JsonOutput.h"
#include "WorkingSetOptions.h"
#include "engine/NumberFormat.h"

#include <memory>
#include <string>

namespace tarnwick {

namespace {

struct TSpursOptions {
    TCommonOptions Common;
    bool Json = false;
};

// Band FreqLo FreqHi HarmSig HarmLO Order Transform IsRX IsTX, tab-separated.
std::string SpurLine(const TSpur& s) {
    // Text output shows flags as 1 or 0; SpurJson passes the bools on and so writes true or false.
    const auto flag = [](bool b) { return b ? "1" : "0"; };
    return std::to_string(s.Band) + '\t' + RoundTrip(s.FreqLo) + '\t' + RoundTrip(s.FreqHi) + '\t' +
           std::to_string(s.HarmSig) + '\t' + std::to_string(s.HarmLO) + '\t' +
           std::to_string(s.Order) + '\t' + std::to_string(s.Transform) + '\t' + flag(s.IsRX) +
           '\t' + flag(s.IsTX);
}

nlohmann::ordered_json SpurJson(const TSpur& s) {
    return {{"Band", s.Band},           {"FreqLo", s.FreqLo}, {"FreqHi", s.FreqHi},
            {"HarmSig", s.HarmSig},     {"HarmLO", s.HarmLO}, {"Order", s.Order},
            {"Transform", s.Transform}, {"IsRX", s.IsRX},     {"IsTX", s.IsTX}};
}

void WriteSpurs(const TSpursOptions& options, std::ostream& out) {
    const TWorkingSet work = WorkingSetOf(options.Common);
    const std::shared_ptr<const TCalculation> calculation = work.Calculation(options.Common.View);
    // A reference into the calculation, so the shared pointer above has to stay in scope until the
    // last spur is written.
    const TSpurs& spurs = calculation->Spurs;
    // Decided once for the whole list, so every entry has the level or none has it.
    const bool withTable = calculation->MixerInUse() != nullptr;
    if (options.Json) {
        // Created explicitly as an array, so a list without spurs is written as an empty array and
        // not as null.
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const TSpur& s : spurs) {
            list.push_back(SpurJson(s));
            // Without a table the key is left out, unlike the second stage's entries, which write
            // null.
            if (withTable)
                list.back()["Level"] = calculation->LevelOf(s);
        }
        WriteJson(out, list);
        return;
    }
    for (const TSpur& s : spurs) {
        out << SpurLine(s);
        // A line has nine fields without a table and ten with one; no empty tenth field is
        // written.
        if (withTable)
            out << '\t' << RoundTrip(calculation->LevelOf(s));
        out << '\n';
    }
}

} // namespace

void AddSpursCommand(CLI::App& app, TCommandAction& action) {
    auto options = std::make_shared<TSpursOptions>();
    CLI::App* command = app.add_subcommand(
        "spurs", "The spur list in frequency order, one entry a line, tab-separated:\n"
                 "Band FreqLo FreqHi HarmSig HarmLO Order Transform IsRX IsTX (MHz, 0/1),\n"
                 "and Level (dBc) with a mixer spur table");
    EndHelpWithExample(*command, "tarnwick-cli spurs my.ifm --if 10700");
    AddCommonOptions(*command, options->Common);
    command->add_flag("--json", options->Json, "write a JSON array of objects instead");
    command->callback([options, &action] {
        // The second stream stays unnamed because WriteSpurs writes no messages; failures leave as
        // exceptions.
        action = [options](std::ostream& out, std::ostream&) { WriteSpurs(*options, out); };
    });
}

} // namespace tarnwick
