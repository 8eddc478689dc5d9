/*
 * Registers the score subcommand, which prints one number for one IF. Parsing fills the shared
 * options and leaves a closure in the caller's action; the closure builds the working set, picks
 * the weighting against it and writes the score as a single line to out, with band warnings kept
 * apart on err.
 */
#include "BandWarnings.h"
#include "CliCommand.h"
#include "CommandHelp.h"
#include "CommonOptions.h"
#include "ScoreSettings.h"
#include "WorkingSetOptions.h"
#include "engine/NumberFormat.h"

#include <memory>

namespace tarnwick {

namespace {

struct TScoreOptions {
    TCommonOptions Common;
    TWeightOptions Weight;
};

void WriteScore(const TScoreOptions& options, std::ostream& out, std::ostream& err) {
    const TWorkingSet work = WorkingSetOf(options.Common);
    // Needs the finished working set, since a weighting may depend on a mixer table. A refused
    // weighting throws here, before the band warnings are written.
    const TWeighting weighting = ChosenWeighting(work, options.Weight);
    WarnOfBandsWithFMinAboveFMax(work.Bands(), err);
    out << RoundTrip(work.Score(weighting, options.Common.View)) << '\n';
}

} // namespace

void AddScoreCommand(CLI::App& app, TCommandAction& action) {
    auto options = std::make_shared<TScoreOptions>();
    CLI::App* command = app.add_subcommand(
        "score", "The quality score of the IF, one number (lower is cleaner): the sum of 1/order\n"
                 "over occupied receive kHz (lowest order) and transmit runs (highest order),\n"
                 "or as --weight says");
    EndHelpWithExample(*command, "tarnwick-cli score my.ifm --if 45000 --count");
    AddCommonOptions(*command, options->Common);
    AddWeightOptions(*command, options->Weight);
    AddTargetOptions(*command, options->Common);
    // Copying the pointer keeps the options alive until the action runs, after this function has
    // returned.
    command->callback([options, &action] {
        action = [options](std::ostream& out, std::ostream& err) {
            WriteScore(*options, out, err);
        };
    });
}

} // namespace tarnwick
