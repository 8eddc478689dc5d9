/*
 * Prints the loss curve of one band's filter as text. AddFilterLossCommand declares the options
 * and, once they are parsed, leaves an action that runs WriteFilterLoss. That checks the range
 * before it builds the working set, so bad usage is reported ahead of a map problem, then wraps
 * the band's filter with the band's edges and samples it step by step.
 */
#include "CliCommand.h"
#include "CommandHelp.h"
#include "CommonOptions.h"
#include "WorkingSetOptions.h"
#include "engine/BandFilter.h"
#include "engine/Error.h"
#include "engine/NumberFormat.h"

#include <cmath>
#include <memory>
#include <string>

namespace tarnwick {

namespace {

// The most lines one call writes, as a landscape's most IFs.
constexpr double MaxLossLines = 10'000'000;

struct TFilterLossOptions {
    TCommonOptions Common;
    std::int32_t Band = 0;
    double FromKHz = 0;
    double ToKHz = 0;
    double StepKHz = 1;
};

void WriteFilterLoss(const TFilterLossOptions& options, std::ostream& out) {
    // The parser has checked that each value is a number; signs and the order of the ends are
    // checked here. Equal ends are accepted and give one line.
    if (!(options.FromKHz > 0) || options.ToKHz < options.FromKHz || !(options.StepKHz > 0))
        throw TUsageError("filter-loss needs 0 < --from <= --to and --step > 0");
    // The whole part of the quotient is the last step index: 6000 to 8000 by 10 gives 200, so
    // indexes 0 to 200 and 201 lines.
    if ((options.ToKHz - options.FromKHz) / options.StepKHz >= MaxLossLines)
        throw TUsageError("filter-loss writes at most 10000000 lines; take a larger --step");
    const TWorkingSet work = WorkingSetOf(options.Common);
    const TBand& band = work.BandNumbered(options.Band);
    if (!band.Filter)
        throw TError("Band " + std::to_string(options.Band) + " has no filter");
    const TFilterRejection filter(*band.Filter, band.FMin, band.FMax);
    // Each frequency from --from in whole steps, so that no rounding adds up along the way.
    for (std::int64_t i = 0;; ++i) {
        // A step that does not divide the range stops short of --to: 6000 to 6025 by 10 writes
        // 6000, 6010 and 6020.
        const double kHz = options.FromKHz + static_cast<double>(i) * options.StepKHz;
        if (kHz > options.ToKHz)
            break;
        out << RoundTrip(kHz) << '\t' << RoundTrip(filter.LossAt(kHz)) << '\t'
            << RoundTrip(filter.RejectionAt(kHz)) << '\n';
    }
}

} // namespace

void AddFilterLossCommand(CLI::App& app, TCommandAction& action) {
    // The parser fills these fields after this function has returned, so the callback shares
    // ownership of them.
    auto options = std::make_shared<TFilterLossOptions>();
    CLI::App* command = app.add_subcommand(
        "filter-loss",
        "The loss of a band's filter (--filter or the map's) from --from to --to in steps of\n"
        "--step, one frequency a line, tab-separated: kHz Loss Rejection (dB; the rejection is\n"
        "the loss less the filter's greatest loss on the band, which never flatters)");
    EndHelpWithExample(*command, "tarnwick-cli filter-loss my.ifm --filter 1=presel.s2p --band 1 "
                                 "--from 6000 --to 8000 --step 10");
    AddCommonOptions(*command, options->Common);
    AddFilterOption(*command, options->Common);
    AddBandOption(*command, options->Band);
    command->add_option("--from", options->FromKHz, "first frequency, kHz (above 0)")
        ->type_name("KHZ")
        ->required()
        ->transform(DecimalNumber());
    command->add_option("--to", options->ToKHz, "last frequency, kHz")
        ->type_name("KHZ")
        ->required()
        ->transform(DecimalNumber());
    command->add_option("--step", options->StepKHz, "step, kHz (default 1)")
        ->type_name("KHZ")
        ->transform(DecimalNumber());
    command->callback([options, &action] {
        action = [options](std::ostream& out, std::ostream&) { WriteFilterLoss(*options, out); };
    });
}

} // namespace tarnwick
