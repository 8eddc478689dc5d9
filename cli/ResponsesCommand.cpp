/*
 * Lists each response of the selected bands as a tab-separated line or a JSON object. The working
 * set calls back once per band with that band's requirements, and the entries are formatted and
 * written inside the callback, so no list of them is built here. The two formatters carry the same
 * facts but mark a missing figure differently: an empty cell in a line, null in JSON.
 */
#include "CliCommand.h"
#include "CommandHelp.h"
#include "CommonOptions.h"
#include "JsonOutput.h"
#include "RequirementText.h"
#include "WorkingSetOptions.h"
#include "engine/NumberFormat.h"

#include <memory>
#include <string>

namespace tarnwick {

namespace {

struct TResponsesOptions {
    TCommonOptions Common;
    bool Json = false;
};

// Band Side FreqLo FreqHi HarmSig HarmLO Sign Order Kind InBand Level Required Poles Rejection
// Margin BeyondData, tab-separated, every field present.
std::string ResponseLine(const TResponse& r) {
    // A missing figure leaves its cell empty but keeps its tab, so each line has 16 fields.
    // BeyondData is blank without a Rejection, because a 0 would read as a statement about a
    // filter that is not there. The chain has to begin with a std::string: a tab character added
    // to a plain literal would be pointer arithmetic, not joining.
    return std::to_string(r.Band) + '\t' + (r.IsRX ? "RX" : "TX") + '\t' + RoundTrip(r.FreqLo) +
           '\t' + RoundTrip(r.FreqHi) + '\t' + std::to_string(r.HarmSig) + '\t' +
           std::to_string(r.HarmLO) + '\t' + std::to_string(r.Sign) + '\t' +
           std::to_string(r.Order) + '\t' + KindText(r.Kind) + '\t' + (r.InBand ? "1" : "0") +
           '\t' + OptionalNumberText(r.Level) + '\t' + OptionalNumberText(r.Required) + '\t' +
           PolesText(r.Poles, r.PolesInBand) + '\t' + OptionalNumberText(r.Rejection) + '\t' +
           OptionalNumberText(r.Margin) + '\t' + (r.Rejection ? (r.BeyondData ? "1" : "0") : "");
}

// Poles stays a number or null, so the "in band" case, which the line form writes in the same
// cell, has a key of its own here. The two branches for BeyondData are wrapped in the JSON type
// because a bool and nullptr have no common type for the conditional.
nlohmann::ordered_json ResponseJson(const TResponse& r) {
    return {{"Band", r.Band},
            {"Side", r.IsRX ? "RX" : "TX"},
            {"FreqLo", r.FreqLo},
            {"FreqHi", r.FreqHi},
            {"HarmSig", r.HarmSig},
            {"HarmLO", r.HarmLO},
            {"Sign", r.Sign},
            {"Order", r.Order},
            {"Kind", KindText(r.Kind)},
            {"InBand", r.InBand},
            {"Level", OrNull(r.Level)},
            {"Required", OrNull(r.Required)},
            {"Poles", OrNull(r.Poles)},
            {"PolesInBand", r.PolesInBand},
            {"Rejection", OrNull(r.Rejection)},
            {"Margin", OrNull(r.Margin)},
            {"BeyondData",
             r.Rejection ? nlohmann::ordered_json(r.BeyondData) : nlohmann::ordered_json(nullptr)}};
}

// Band by band as the entries are found, so that no more than one band's entries are held.
void WriteResponses(const TResponsesOptions& options, std::ostream& out) {
    const TWorkingSet work = WorkingSetOf(options.Common);
    if (options.Json) {
        // One array spans all the bands, so the writer is created before the walk and ended only
        // after it, not once per band.
        TJsonArrayWriter writer(out);
        work.ForEachBandRequirements(options.Common.View, [&](const TFilterRequirements& band) {
            for (const TResponse& r : band.Entries)
                writer.Add(ResponseJson(r));
        });
        writer.End();
        return;
    }
    // Lines leave as the bands are worked through. Should a later band fail, those of the earlier
    // bands have already been written, and the exit status is what tells the caller that the list
    // is incomplete.
    work.ForEachBandRequirements(options.Common.View, [&](const TFilterRequirements& band) {
        for (const TResponse& r : band.Entries)
            out << ResponseLine(r) << '\n';
    });
}

} // namespace

void AddResponsesCommand(CLI::App& app, TCommandAction& action) {
    auto options = std::make_shared<TResponsesOptions>();
    CLI::App* command = app.add_subcommand(
        "responses",
        "Every input the receiver answers and every product the transmitter emits as each\n"
        "selected, feasible band is tuned over its edges, wherever it falls; one entry a line,\n"
        "tab-separated: Band Side FreqLo FreqHi HarmSig HarmLO Sign Order Kind InBand Level\n"
        "Required Poles (Side RX or TX; MHz; Sign k of m*f + n*LO = k*IF, 0 for TX; InBand 0/1:\n"
        "meets the guard range; with a mixer spur table the level in dBc, the filter rejection\n"
        "required in dB and the Butterworth poles that give it, \"in band\" where none can;\n"
        "with a filter on the band (--filter or the map's) Rejection Margin BeyondData: its\n"
        "least rejection over the range, Rejection - Required (>= 0 met), 1 where the range\n"
        "reaches beyond a curve's data)");
    EndHelpWithExample(
        *command, "tarnwick-cli responses my.ifm --mixer mixer.csv --target 70 --wanted-level -90");
    AddCommonOptions(*command, options->Common);
    AddTargetOptions(*command, options->Common);
    command->add_flag("--json", options->Json, "write a JSON array of objects instead");
    // The stored action shares ownership of the options, which are filled during parsing and read
    // only when RunCli calls it.
    command->callback([options, &action] {
        action = [options](std::ostream& out, std::ostream&) { WriteResponses(*options, out); };
    });
}

} // namespace tarnwick
