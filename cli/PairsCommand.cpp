/*
 * Scores each IF1 of a range with each chosen IF2 and writes the grid as lines, JSON, a data file
 * or a heat map. The stored action works on its own copy of the options, because the IF2s given
 * also set up the second stage the working set is built from. The IF2 list, the weighting and the
 * view then make a job, and the job makes the scored pairs. An optional ranking, held as indexes
 * into those pairs, decides which are written and in what order. The checks on options and grid
 * come before the sweep, which is the long step.
 */
#include "BandWarnings.h"
#include "CliCommand.h"
#include "CommandHelp.h"
#include "CommonOptions.h"
#include "ImageLibrary.h"
#include "JsonOutput.h"
#include "OutputFileName.h"
#include "ProgressBar.h"
#include "ScoreSettings.h"
#include "WorkingSetOptions.h"
#include "scan/PairSweep.h"
#include "storage/FileEnding.h"
#include "storage/PairsDataFile.h"
#include "workset/ResultFiles.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarnwick {

namespace {

struct TPairsOptions {
    TCommonOptions Common;
    TWeightOptions Weight;
    std::int32_t From = 0; // IF1, kHz
    std::int32_t To = 0;
    std::vector<std::int32_t> IF2List; // kHz
    // Given together or not at all: each of the two options needs the other, and both exclude
    // --if2. Code that finds IF2From set may therefore read IF2To without a test of its own.
    std::optional<std::int32_t> IF2From;
    std::optional<std::int32_t> IF2To;
    // Without a value the whole grid is written in its own order; the option's check keeps a given
    // value above 0.
    std::optional<std::int64_t> Best;
    std::int32_t Jobs = 1;
    std::string Output;
    bool Json = false;
};

// The IF2s the options list, ascending and each once, or the stage's own IF2.
std::vector<std::int32_t> SecondIFsOf(const TPairsOptions& options, const TWorkingSet& work) {
    std::vector<std::int32_t> if2s = options.IF2List;
    if (options.IF2From) {
        // Both ends count, so 400 to 500 gives 101, and 500 to 400 gives -99, which is refused.
        // The first operand is widened to 64 bits so that the subtraction cannot overflow,
        // whatever the ends.
        const std::int64_t count = std::int64_t{*options.IF2To} - *options.IF2From + 1;
        if (count < 1)
            throw TError("Invalid IF2 range: --if2-from " + std::to_string(*options.IF2From) +
                         " is above --if2-to " + std::to_string(*options.IF2To));
        // Refused before the loop stores an entry for each IF2. As each IF2 is paired with at
        // least one IF1, a longer list could not keep within the limit on pairs anyway.
        if (count > MaxPairs)
            throw TError("The IF2 range holds " + std::to_string(count) + " IF2s; at most " +
                         std::to_string(MaxPairs) + " pairs can be computed");
        // The end is tested after the push, not in the loop header, so that a range ending at the
        // largest 32-bit value stops before the increment would overflow. This form needs From not
        // above To, which the count check has established.
        for (std::int32_t if2 = *options.IF2From;; ++if2) {
            if2s.push_back(if2);
            if (if2 == *options.IF2To)
                break;
        }
    }
    // The stage is dereferenced without a test, so RequireSecondStage has to run before this
    // function, as it does in WritePairs.
    if (if2s.empty())
        if2s.push_back(work.SecondStage()->IF2);
    return DistinctIF2s(std::move(if2s));
}

// Whether the IF2s are consecutive kHz. It relies on the ascending list without duplicates that
// SecondIFsOf returns: 455,456,457 spans 3 and holds 3, while 455,457 spans 3 and holds 2. A
// single IF2 counts as a run. The list must not be empty, since front and back are read.
bool IsRun(const std::vector<std::int32_t>& if2s) {
    return if2s.back() - std::int64_t{if2s.front()} + 1 == static_cast<std::int64_t>(if2s.size());
}

// Every pair's score on the options' threads, with the sweep's progress bar on a terminal.
TPairs Computed(const TPairsJob& job, std::int32_t jobs) {
    // Before the bar, so that a refused grid leaves no trace of one.
    job.CheckGrid();
    // Drawn on standard error, so that results sent to standard output are not mixed with it.
    TProgressBar bar(std::cerr, isatty(STDERR_FILENO) != 0);
    const std::int64_t perIF1 = static_cast<std::int64_t>(job.Grid().IF2s.size());
    TLandscapeRun run;
    run.Jobs = jobs;
    // done counts pairs, and dividing by the IF2s per IF1 turns it into the IF1 to show. With 101
    // IF2s from IF1 44500, done 101 gives 100 / 101 = 0 and still shows 44500, while done 102
    // shows 44501. The max matters with a single IF2, where done 0 would otherwise show 44499. The
    // references captured stay valid because Run is called within this function.
    run.Progress = [&](std::int64_t done, std::int64_t total) {
        bar.Show(done, total, job.Grid().FirstIF1 + std::max<std::int64_t>(done - 1, 0) / perIF1);
    };
    // Nothing cancels it, so there is always a result.
    return *job.Run(run);
}

// Writes the pairs that order names, in that sequence, or every pair by ascending index when order
// is null. Lines gather in a string that is passed on once it exceeds 65536 bytes, so a grid of
// millions of pairs is neither held whole as text nor sent to the stream line by line.
void WriteLines(const TPairs& pairs, const std::vector<std::size_t>* order, std::ostream& out) {
    const TPairsData data{pairs.FirstIF1, pairs.IF2s, pairs.Quality, pairs.Feasible};
    std::string text;
    const std::size_t count = order ? order->size() : pairs.Quality.size();
    for (std::size_t i = 0; i < count; ++i) {
        AppendPairLine(text, data, order ? (*order)[i] : i, '\t');
        if (text.size() > 1 << 16) {
            out << text;
            text.clear();
        }
    }
    // The remainder below the threshold; for a short list this is the entire output.
    out << text;
}

// Makes the same selection as WriteLines, but the array writer asks for each object by its
// position, which is mapped to a grid index first. Feasible is compared with 0 so that it appears
// as a JSON true or false and not as a number.
void WriteJsonPairs(const TPairs& pairs, const std::vector<std::size_t>* order, std::ostream& out) {
    const std::size_t count = order ? order->size() : pairs.Quality.size();
    WriteJsonArray(out, static_cast<std::int64_t>(count), [&](std::int64_t i) {
        const std::size_t index =
            order ? (*order)[static_cast<std::size_t>(i)] : static_cast<std::size_t>(i);
        return nlohmann::ordered_json{{"IF1", pairs.IF1At(index)},
                                      {"IF2", pairs.IF2At(index)},
                                      {"Quality", pairs.Quality[index]},
                                      {"Feasible", pairs.Feasible[index] != 0}};
    });
}

// The heat map of every pair under the header line of the plan, the IF1 range and the IF2s.
void WritePairsImage(const TImageLibrary& images, const TPairsOptions& options,
                     const TWorkingSet& work, const TPairsJob& job, TPairs pairs) {
    const TSecondStage& stage = job.SecondStage();
    // The grid is moved into shared ownership, so pairs must not be read after this. The second
    // stage's own receive order is used where it has one, and the plan's where it has none.
    TPairsImageRequest image{std::make_shared<const TPairs>(std::move(pairs)),
                             {options.Common.MapFile, work.Settings()},
                             job.Settings(),
                             stage.IF2,
                             stage.MaxOrderRX.value_or(job.Settings().MaxOrderRX)};
    images.Draw({options.Output, std::move(image)});
}

// Takes the options by value because it writes the stage's IF2 into them. That has to happen
// before WorkingSetOf reads them, or a map without a second stage would fail RequireSecondStage
// although IF2s were given.
void WritePairs(TPairsOptions options, std::ostream& out, std::ostream& err) {
    if (options.Best && IsImageName(options.Output))
        throw TUsageError("--best lists pairs; a heat map shows every pair");
    // The IF2s given make a second stage where the map has none, with its defaults.
    if (!options.IF2List.empty())
        options.Common.Stage2.SweptIF2KHz = options.IF2List.front();
    else if (options.IF2From)
        options.Common.Stage2.SweptIF2KHz = *options.IF2From;
    const TWorkingSet work = WorkingSetOf(options.Common);
    RequireSecondStage(work, "pairs");
    const TWeighting weighting = ChosenWeighting(work, options.Weight);
    std::vector<std::int32_t> if2s = SecondIFsOf(options, work);
    // Tested before the list is moved into the job, which leaves if2s unusable here, and before
    // any pair is scored. A list such as 455,10700 is refused only for an image; the other outputs
    // accept it.
    if (IsImageName(options.Output) && !IsRun(if2s))
        throw TUsageError("a heat map needs IF2s 1 kHz apart (--if2-from KHZ --if2-to KHZ); "
                          "--output FILE.csv takes a list");
    const TPairsJob job =
        work.Pairs({options.From, options.To, std::move(if2s)}, weighting, options.Common.View);
    WarnOfBandsWithFMinAboveFMax(work.Bands(), err);
    // Before the sweep, so that a long one is not lost to a missing image library.
    const TImageLibrary* images = IsImageName(options.Output) ? &TImageLibrary::Open() : nullptr;
    TPairs pairs = Computed(job, options.Jobs);
    // Holds indexes into pairs, best first. It has to live until the output is written, because
    // order points at it and the data file receives a span over it.
    std::optional<std::vector<std::size_t>> best;
    if (options.Best)
        best = BestPairs(pairs, static_cast<std::size_t>(*options.Best));
    const std::vector<std::size_t>* order = best ? &*best : nullptr;
    // Exactly one destination is used. An image name has opened the library above, and any other
    // accepted name ends in .csv. JSON is reached only without a file, as --json excludes
    // --output. The image branch may give the grid away because no ranking exists there: --best
    // with an image name was refused at the start.
    if (images != nullptr)
        WritePairsImage(*images, options, work, job, std::move(pairs));
    else if (!options.Output.empty())
        SavePairsDataFile(options.Output, pairs,
                          best ? std::optional<std::span<const std::size_t>>(*best) : std::nullopt);
    else if (options.Json)
        WriteJsonPairs(pairs, order, out);
    else
        WriteLines(pairs, order, out);
}

} // namespace

void AddPairsCommand(CLI::App& app, TCommandAction& action) {
    auto options = std::make_shared<TPairsOptions>();
    CLI::App* command = app.add_subcommand(
        "pairs",
        "The score of every (IF1, IF2) pair: each IF1 of --from..--to (kHz, 1 kHz steps) with\n"
        "each IF2 of --if2 LIST or --if2-from..--if2-to (without them the second stage's IF2);\n"
        "one pair a line, IF1 then IF2 ascending, tab-separated: IF1 IF2 Quality Feasible. The\n"
        "score is the plan's at IF1 (score --if IF1) plus, for the views both and rx, the sum\n"
        "of 1/order over the chain entries in band and the birdies of the bands that take part\n"
        "(--weight poles: the plan's poles plus the roofing filter's); lower is cleaner.\n"
        "Feasible 1 where every selected band has a positive LO at IF1 and LO2 is above 0.\n"
        "At most 10000000 pairs.");
    EndHelpWithExample(*command, "tarnwick-cli pairs my.ifm --from 44500 --to 45500 --if2-from 400 "
                                 "--if2-to 500 --scheme2 2 --best 10");
    // This command declares --if2 itself, as a list. CLI11 refuses two options of the same name on
    // one command, so the common options must not add theirs.
    AddCommonOptions(*command, options->Common, TSecondIFOption::OwnList);
    AddTargetLevelOptions(*command, options->Common);
    command
        ->add_option_function<std::string>(
            "--weight",
            [options](const std::string& word) {
                // CLI11 runs an option's checks before its function, so the word is already known
                // to be one of the three listed below.
                options->Weight.Weight = ValueOfWord(WeightingWords, word);
            },
            "order: the sum of 1/order (default); count: the number of receive kHz, transmit "
            "runs, chain entries in band and birdies; poles: the Butterworth poles the bands' "
            "filters and the roofing filter need (needs a mixer spur table)")
        ->type_name("WEIGHT")
        ->check(CLI::IsMember({"order", "count", "poles"}));
    command->add_option("--from", options->From, "first IF1 in kHz, not 0")
        ->type_name("KHZ")
        ->required()
        ->transform(DecimalInteger());
    command->add_option("--to", options->To, "last IF1 in kHz, not 0, not below --from")
        ->type_name("KHZ")
        ->required()
        ->transform(DecimalInteger());
    // The text is split at the commas first, and the transform and the check then see each part by
    // itself: 455,10700 becomes two values, and one bad part refuses the option.
    CLI::Option* list =
        command
            ->add_option("--if2", options->IF2List,
                         "the IF2s to pair with each IF1, comma-separated kHz (455,10700)")
            ->type_name("LIST")
            ->delimiter(',')
            ->transform(DecimalInteger())
            ->check(SecondStageValue(&SetSecondIF));
    CLI::Option* if2From =
        command
            ->add_option_function<std::int32_t>(
                "--if2-from", [options](const std::int32_t& v) { options->IF2From = v; },
                "first IF2 of a range in kHz, 1 kHz steps")
            ->type_name("KHZ")
            ->transform(DecimalInteger())
            ->check(SecondStageValue(&SetSecondIF))
            ->excludes(list);
    CLI::Option* if2To =
        command
            ->add_option_function<std::int32_t>(
                "--if2-to", [options](const std::int32_t& v) { options->IF2To = v; },
                "last IF2 of the range in kHz, not below --if2-from")
            ->type_name("KHZ")
            ->transform(DecimalInteger())
            ->check(SecondStageValue(&SetSecondIF))
            ->excludes(list);
    if2From->needs(if2To);
    if2To->needs(if2From);
    command
        ->add_option_function<std::int64_t>(
            "--best", [options](const std::int64_t& n) { options->Best = n; },
            "only the N best pairs, best first: those where the chain works first, each group "
            "by score, ties by the lower IF1, then the lower IF2")
        ->type_name("N")
        ->transform(DecimalInteger())
        ->check(CLI::PositiveNumber);
    command
        ->add_option("--jobs", options->Jobs,
                     "threads that score the pairs; the values are the same (default 1)")
        ->type_name("N")
        ->transform(DecimalInteger())
        ->check(CLI::Range(1, MaxJobs));
    CLI::Option* output =
        command
            ->add_option("--output", options->Output,
                         "write to a file instead: .csv (IF1_kHz,IF2_kHz,Quality,Feasible), or "
                         ".png or .svg, the heat map of every pair (IF2s 1 kHz apart)")
            ->type_name("FILE")
            ->check(OutputFileName(TOutputKinds::DataOrImages));
    command->add_flag("--json", options->Json, "write a JSON array of objects instead")
        ->excludes(output);
    command->callback([options, &action] {
        action = [options](std::ostream& out, std::ostream& err) {
            WritePairs(*options, out, err);
        };
    });
}

} // namespace tarnwick
