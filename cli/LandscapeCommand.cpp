/*
 * Scores every IF of a range and writes the result as an image, a data file, JSON or tab-separated
 * lines. AddLandscapeCommand stores an action that runs WriteLandscape, which builds the working
 * set, makes the sweep job from it, runs the sweep and picks one output. The landscape holds
 * parallel arrays: index i of Quality and Feasible belongs to the IF FirstIF + i, and each writer
 * relies on that.
 */
#include "BandWarnings.h"
#include "CliCommand.h"
#include "CliLandscape.h"
#include "CommandHelp.h"
#include "ImageLibrary.h"
#include "JsonOutput.h"
#include "OutputFileName.h"
#include "SweepOptions.h"
#include "storage/FileEnding.h"
#include "storage/LandscapeDataFile.h"
#include "workset/ResultFiles.h"

#include <memory>
#include <string>

namespace tarnwick {

namespace {

struct TLandscapeOptions {
    TSweepOptions Sweep;
    // Empty means standard output; otherwise the file name's ending chooses between image and data
    // file.
    std::string Output;
    bool Json = false;
};

void WriteLines(const TLandscape& landscape, std::ostream& out) {
    std::string text;
    for (std::int64_t i = 0; i < landscape.Count(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        // With FirstIF 1000, index 250 is the line for 1250 kHz.
        AppendLandscapeLine(text, landscape.FirstIF + i, landscape.Quality[index],
                            landscape.Feasible[index] != 0, '\t');
        // Lines are gathered and passed on once they exceed 65536 bytes, which saves many small
        // writes and keeps the buffer small on a range of millions of IFs. The write after the
        // loop takes the remainder.
        if (text.size() > 1 << 16) {
            out << text;
            text.clear();
        }
    }
    out << text;
}

// The landscape as the window's page draws it: spur-free zones shaded, IFs at which the plan does
// not work hatched, the IF of the calculation as a line and the range's best entries marked, under
// the header line of the plan and the sweep.
void WriteLandscapeImage(const TImageLibrary& images, const TLandscapeOptions& options,
                         const TWorkingSet& work, const TSweepJob& sweep, TLandscape landscape) {
    // Ranked first, because the next statement moves the landscape away and leaves nothing to
    // rank.
    const TRanking ranking = sweep.Rank(landscape);
    // The braces fill the request's fields in their declared order: values, ranking, source, sweep
    // settings. A field added or moved there must be matched here.
    TLandscapeImageRequest image{std::make_shared<const TLandscape>(std::move(landscape)),
                                 {ranking.Entries().begin(), ranking.Entries().end()},
                                 {options.Sweep.Common.MapFile, work.Settings()},
                                 sweep.Settings()};
    images.Draw({options.Output, std::move(image)});
}

void WriteLandscape(const TLandscapeOptions& options, std::ostream& out, std::ostream& err) {
    const TWorkingSet work = WorkingSetOf(options.Sweep.Common);
    const TSweepJob sweep = SweepOf(options.Sweep, work);
    // Warnings go to the error stream, so the lines or JSON on the output stream stay readable by
    // other programs.
    WarnOfBandsWithFMinAboveFMax(work.Bands(), err);
    // Before the sweep, so that a long one is not lost to a missing image library.
    const TImageLibrary* images = IsImageName(options.Output) ? &TImageLibrary::Open() : nullptr;
    TLandscape landscape = CliLandscape(sweep, options.Sweep.Jobs);
    // The order of the branches matters: an image name is also a non-empty Output, so it must be
    // tested before the data file. The landscape is moved in this branch alone, and the others
    // still read it.
    if (images != nullptr) {
        WriteLandscapeImage(*images, options, work, sweep, std::move(landscape));
    } else if (!options.Output.empty()) {
        SaveLandscapeDataFile(options.Output, landscape);
    } else if (options.Json) {
        WriteJsonArray(out, landscape.Count(), [&](std::int64_t i) {
            const auto index = static_cast<std::size_t>(i);
            // The ordered JSON type keeps the keys as written here, in the order of the text
            // columns.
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
            ->check(OutputFileName(TOutputKinds::DataOrImages));
    // Exclusive with --output, since WriteLandscape would otherwise write the file and silently
    // ignore --json.
    command->add_flag("--json", options->Json, "write a JSON array of objects instead")
        ->excludes(output);
    command->callback([options, &action] {
        action = [options](std::ostream& out, std::ostream& err) {
            WriteLandscape(*options, out, err);
        };
    });
}

} // namespace tarnwick
