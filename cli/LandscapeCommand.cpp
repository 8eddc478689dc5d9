#include "BandWarnings.h"
#include "CliCommand.h"
#include "CliLandscape.h"
#include "CommandHelp.h"
#include "JsonOutput.h"
#include "LandscapeImageOutput.h"
#include "SweepOptions.h"
#include "engine/TextConvert.h"
#include "render/ImageFileType.h"
#include "storage/LandscapeDataFile.h"
#include "workset/ResultFiles.h"

#include <QFile>

#include <memory>
#include <string>

namespace tarnwick {

namespace {

struct TLandscapeOptions {
    TSweepOptions Sweep;
    std::string Output;
    bool Json = false;
};

bool IsDataName(const std::string& name) {
    return QString::fromStdString(name).endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
}

CLI::Validator OutputFileName() {
    return CLI::Validator(
        [](const std::string& name) {
            if (IsDataName(name) || IsImageName(QString::fromStdString(name)))
                return std::string();
            return QuotedText(name) + " must end in .csv, .png or .svg";
        },
        "", "output file name");
}

void WriteLines(const TLandscape& landscape, std::ostream& out) {
    std::string text;
    for (std::int64_t i = 0; i < landscape.Count(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        AppendLandscapeLine(text, landscape.FirstIF + i, landscape.Quality[index],
                            landscape.Feasible[index] != 0, '\t');
        if (text.size() > 1 << 16) {
            out << text;
            text.clear();
        }
    }
    out << text;
}

TLandscapeTitle TitleOf(const std::string& mapFile, const TWorkingSet& work,
                        const TScanSettings& scored) {
    const TWorkSettings& plan = work.Settings();
    return LandscapeTitle(QFile::decodeName(QByteArray::fromStdString(mapFile)), scored, plan.IFKHz,
                          plan.Gap, plan.GapMode);
}

void WriteLandscape(const TLandscapeOptions& options, std::ostream& out, std::ostream& err) {
    TWorkingSet work = WorkingSetOf(options.Sweep.Common);
    const TSweepJob sweep = SweepOf(options.Sweep, work);
    WarnOfBandsWithFMinAboveFMax(work.Bands(), err);
    const TLandscape landscape = CliLandscape(sweep, options.Sweep.Jobs);
    if (!options.Output.empty()) {
        if (IsDataName(options.Output))
            SaveLandscapeDataFile(options.Output, landscape);
        else
            SaveLandscapeImageFile(options.Output, landscape, work.Settings().IFKHz, sweep,
                                   TitleOf(options.Sweep.Common.MapFile, work, sweep.Settings()));
    } else if (options.Json) {
        WriteJsonArray(out, landscape.Count(), [&](std::int64_t i) {
            const auto index = static_cast<std::size_t>(i);
            return nlohmann::ordered_json{{"IF", landscape.FirstIF + i},
                                          {"Quality", landscape.Quality[index]},
                                          {"Feasible", landscape.Feasible[index] != 0}};
        });
    } else {
        WriteLines(landscape, out);
    }
}

} // namespace

void AddLandscapeCommand(CLI::App& app, TCommandAction& action) {
    auto options = std::make_shared<TLandscapeOptions>();
    CLI::App* command = app.add_subcommand(
        "landscape",
        "The score of every IF of a range in 1 kHz steps, one IF a line, tab-separated:\n"
        "IF Quality Feasible (kHz, score as in score, 1 when every selected band has a\n"
        "positive LO at that IF, else 0). Each IF is scored with the selected bands that\n"
        "have a positive LO there, as score --if gives it. At most 10000000 IFs.");
    EndHelpWithExample(
        *command, "tarnwick-cli landscape my.ifm --from 1000 --to 60000 --output landscape.png");
    AddSweepOptions(*command, options->Sweep,
                    "threads that score the IFs; the values are the same (default 1)");
    CLI::Option* output =
        command
            ->add_option("--output", options->Output,
                         "write to a file instead: .csv (IF_kHz,Quality,Feasible), .png or .svg")
            ->type_name("FILE")
            ->check(OutputFileName());
    command->add_flag("--json", options->Json, "write a JSON array of objects instead")
        ->excludes(output);
    command->callback([options, &action] {
        action = [options](std::ostream& out, std::ostream& err) {
            WriteLandscape(*options, out, err);
        };
    });
}

} // namespace tarnwick
