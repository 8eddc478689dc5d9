#include "CliCommand.h"
#include "CommandHelp.h"
#include "CommonOptions.h"
#include "OffscreenGui.h"
#include "WorkingSetOptions.h"
#include "engine/TextConvert.h"
#include "render/ChartImage.h"
#include "render/ImageFileType.h"

#include <CLI/CLI.hpp>
#include <QFile>
#include <QFileInfo>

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

CLI::Validator ImageFileName() {
    return CLI::Validator(
        [](const std::string& name) {
            if (IsImageName(QString::fromStdString(name)))
                return std::string();
            return QuotedText(name) + " must end in .png or .svg";
        },
        "", "image file name");
}

// The map's file name without its folder ("" for the built-in plan) and the settings used.
TChartHeader HeaderOf(const TCalculation& calculation, const std::string& mapFile) {
    const TWorkSettings& settings = calculation.Settings;
    return {QFileInfo(QFile::decodeName(QByteArray::fromStdString(mapFile))).fileName(),
            QString::number(settings.IFKHz),
            settings.MaxOrderRX,
            settings.MaxOrderTX,
            QString::number(settings.Gap),
            settings.GapMode};
}

void WriteChart(const TChartOptions& options) {
    TWorkingSet work = WorkingSetOf(options.Common);
    const std::shared_ptr<const TCalculation> calculation = work.Calculation();
    const TOffscreenGui gui;
    // With a mixer table the spurs are coloured by level, as in the window.
    TChartPicture picture = ChartPictureOf(work.Bands(), calculation->View);
    picture.Mixer = calculation->Mixer;
    if (options.Annotate)
        picture.Header = HeaderOf(*calculation, options.Common.MapFile);
    SaveChartImage(QString::fromStdString(options.Output), picture, work.Bands(),
                   calculation->Spurs, options.Width);
}

} // namespace

void AddChartCommand(CLI::App& app, TCommandAction& action) {
    auto options = std::make_shared<TChartOptions>();
    CLI::App* command = app.add_subcommand(
        "chart", "The \"Band Chart\" as a PNG or SVG image: one row per selected, feasible\n"
                 "band, the band's name in a 56 px column, rows 24 px high");
    EndHelpWithExample(*command, "tarnwick-cli chart my.ifm --annotate --output chart.png");
    AddCommonOptions(*command, options->Common);
    command->add_option("--output", options->Output, "image file to write, .png or .svg")
        ->type_name("FILE")
        ->required()
        ->check(ImageFileName());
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
