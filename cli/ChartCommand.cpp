/*
 * Draws a plan's band chart to an image file. AddChartCommand binds the options to a shared record
 * and leaves an action behind. Run after parsing, the action turns the common options into a
 * working set, takes the calculation for the chosen view from it and hands bands, spurs and
 * decorations to the image library as one request.
 */
#include "CliCommand.h"
#include "CommandHelp.h"
#include "CommonOptions.h"
#include "ImageLibrary.h"
#include "OutputFileName.h"
#include "WorkingSetOptions.h"
#include "render/ChartWidths.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <string>

namespace tarnwick {

namespace {

struct TChartOptions {
    TCommonOptions Common;
    std::string Output;
    int Width = 657;
    bool Annotate = false;
};

void WriteChart(const TChartOptions& options) {
    // Comes first, so that if the library cannot be opened the command ends before the map is read
    // or anything calculated.
    const TImageLibrary& images = TImageLibrary::Open();
    const TWorkingSet work = WorkingSetOf(options.Common);
    const std::shared_ptr<const TCalculation> calculation = work.Calculation(options.Common.View);
    TChartImageRequest chart{work.Bands(), calculation->Spurs, calculation->View, {},
                             {},           options.Width};
    // With a mixer table the spurs are coloured by level, as in the window.
    chart.Mixer = calculation->Mixer;
    if (options.Annotate)
        chart.Header = TImageSource{options.Common.MapFile, calculation->Settings};
    images.Draw({options.Output, std::move(chart)});
}

} // namespace

void AddChartCommand(CLI::App& app, TCommandAction& action) {
    // The parser writes into this record by reference and the action reads it after this function
    // has returned, so the callback and the action each hold a share of it.
    auto options = std::make_shared<TChartOptions>();
    CLI::App* command = app.add_subcommand(
        "chart", "The \"Band Chart\" as a PNG or SVG image: one row per selected, feasible\n"
                 "band, the band's name in a 56 px column, rows 24 px high");
    EndHelpWithExample(*command, "tarnwick-cli chart my.ifm --annotate --output chart.png");
    AddCommonOptions(*command, options->Common);
    command->add_option("--output", options->Output, "image file to write, .png or .svg")
        ->type_name("FILE")
        ->required()
        ->check(OutputFileName(TOutputKinds::Images));
    // The width includes the 56 px name column: the default 657 leaves 601 px for the rows.
    command
        ->add_option("--width", options->Width,
                     "image width in pixels, the \"Band\" column included (default 657)")
        ->type_name("PX")
        ->check(CLI::Range(MinChartImageWidth, MaxChartImageWidth));
    command->add_flag("--annotate", options->Annotate,
                      "name the map and settings above the rows; add a kHz scale and a colour\n"
                      "legend below them");
    command->callback([options, &action] {
        action = [options](std::ostream&, std::ostream&) { WriteChart(*options); };
    });
}

} // namespace tarnwick
