/*
 * Builds the working set a command computes with, laying the command line over the map. Plan
 * settings are changed in the map before it is loaded; the mixer, targets, second stage and
 * filters are then set on the loaded working set. The order matters, since each later step reads
 * what an earlier one has stored, and the second stage's checks look at the first mixer. Options
 * that do not fit together or lack what they need end in TUsageError.
 */
#include "WorkingSetOptions.h"

#include "FilterOption.h"
#include "workset/PlanFiles.h"

#include <string>

namespace tarnwick {

namespace {

TBandMap LoadMap(const std::string& fileName) {
    // An empty name stands for no map given and selects the built-in plan.
    if (fileName.empty())
        return BuiltInMap();
    return OpenExistingMapFile(fileName);
}

bool LevelOptionGiven(const TCommonOptions& options) {
    return options.RefLevel || options.RxLevel || options.TxLevel || options.Floor || options.Limit;
}

// The mixer of the working set after the table file and the level options.
std::optional<TMixer> PrepareMixer(const TCommonOptions& options, TWorkingSet& work) {
    // The table has to be set before the mixer is read below, so that a file alone is enough for
    // the level options, even with a map that has no mixer.
    if (!options.MixerFile.empty())
        work.SetMixerTable(OpenMixerTableFile(
            options.MixerFile, options.MixerTranspose ? TTableRows::trLO : TTableRows::trSignal));
    // This is a copy; the levels changed below reach the working set only when WorkingSetOf hands
    // the result to SetMixer.
    std::optional<TMixer> mixer = work.Mixer();
    if (!mixer) {
        if (LevelOptionGiven(options))
            throw TUsageError("the level options need a mixer spur table: --mixer FILE or a map "
                              "with a [Mixer] section");
        return mixer;
    }
    if (options.RefLevel)
        mixer->RefLevel = *options.RefLevel;
    // Assigned without dereferencing, unlike RefLevel: the mixer's own field can be unset too.
    if (options.RxLevel)
        mixer->RxLevel = options.RxLevel;
    if (options.TxLevel)
        mixer->TxLevel = options.TxLevel;
    if (options.Floor)
        mixer->Floor = *options.Floor;
    if (options.Limit)
        mixer->Limit = *options.Limit;
    return mixer;
}

// The first second-stage option given besides --if2, or none.
const char* SecondStageOptionGiven(const TSecondStageOptions& options) {
    // The order decides which option the message names: with both --floor2 and --scheme2 given it
    // is --scheme2. --mixer2-transpose needs no row, as it is refused without --mixer2, which has
    // one.
    const std::pair<bool, const char*> given[] = {
        {options.Scheme.has_value(), "--scheme2"},
        {options.BandwidthKHz.has_value(), "--roofing"},
        {options.MaxOrderRX.has_value(), "--rx-order2"},
        {!options.MixerFile.empty(), "--mixer2"},
        {options.RefLevel.has_value(), "--ref-level2"},
        {options.Floor.has_value(), "--floor2"},
        {options.Limit.has_value(), "--limit2"},
        {options.WantedLevel.has_value(), "--wanted-level2"}};
    for (const auto& [isGiven, name] : given)
        if (isGiven)
            return name;
    return nullptr;
}

bool SecondLevelOptionGiven(const TSecondStageOptions& options) {
    // Tests whether a value was given and not what it is, so a level of 0 counts.
    return options.RefLevel || options.Floor || options.Limit;
}

// The second stage of the working set after the options: the map's with the options over it,
// or with --if2 where the map has none a new one with the defaults.
std::optional<TSecondStage> PrepareSecondStage(const TSecondStageOptions& options,
                                               const TWorkingSet& work) {
    if (options.MixerTranspose && options.MixerFile.empty())
        throw TUsageError("--mixer2-transpose needs a second mixer spur table file: --mixer2 FILE");
    std::optional<TSecondStage> stage = work.SecondStage();
    // Without a stage from the map, only a second IF, fixed or swept, can create one. Any other
    // second-stage option is then refused, and with none given the result stays empty.
    if (!stage && !options.IF2KHz && !options.SweptIF2KHz) {
        if (const char* option = SecondStageOptionGiven(options))
            throw TUsageError(NeedsSecondIFText(option));
        return stage;
    }
    if (!stage) {
        stage.emplace();
        // Only a new stage takes its IF from the sweep; a stage from the map keeps its own.
        if (options.SweptIF2KHz)
            stage->IF2 = *options.SweptIF2KHz;
    }
    // --if2 wins over both sources: with 455 given and a swept value of 400, a new stage ends up
    // at 455.
    stage->IF2 = options.IF2KHz.value_or(stage->IF2);
    stage->Transform = options.Scheme.value_or(stage->Transform);
    stage->Bandwidth = options.BandwidthKHz.value_or(stage->Bandwidth);
    if (options.MaxOrderRX)
        stage->MaxOrderRX = options.MaxOrderRX;
    if (options.WantedLevel)
        stage->WantedLevel = options.WantedLevel;
    if (!options.MixerFile.empty())
        stage->Mixer.Table = OpenMixerTableFile(
            options.MixerFile, options.MixerTranspose ? TTableRows::trLO : TTableRows::trSignal);
    // The first mixer's table is enough here, which is why WorkingSetOf must have called SetMixer
    // before this runs.
    if (SecondLevelOptionGiven(options) && !stage->Mixer.Table && !work.Mixer())
        throw TUsageError("the second mixer's level options need a mixer spur table: --mixer2 "
                          "FILE, --mixer FILE or a map with a [Mixer2] or [Mixer] section");
    if (options.RefLevel)
        stage->Mixer.RefLevel = options.RefLevel;
    if (options.Floor)
        stage->Mixer.Floor = options.Floor;
    if (options.Limit)
        stage->Mixer.Limit = options.Limit;
    return stage;
}

// The targets come in by value as the working set has them, and those without an option are
// returned unchanged.
TTargets TargetsOf(const TCommonOptions& options, TTargets targets) {
    targets.Rejection = options.Rejection.value_or(targets.Rejection);
    targets.EmissionLimit = options.EmissionLimit.value_or(targets.EmissionLimit);
    targets.WantedLevel = options.WantedLevel.value_or(targets.WantedLevel);
    return targets;
}

} // namespace

std::string NeedsSecondIFText(const std::string& who) {
    return who + " needs a second IF: --if2 or a map with [Stage2]";
}

void RequireSecondStage(const TWorkingSet& work, const std::string& command) {
    if (!work.SecondStage())
        throw TUsageError(NeedsSecondIFText(command));
}

void RequireRoofingOptionFits(const TWorkingSet& work, const TSecondStageOptions& options) {
    if (!options.BandwidthKHz)
        return;
    if (const std::optional<std::string> fault = work.RoofingFault())
        throw TUsageError(*fault);
}

TWorkingSet WorkingSetOf(const TCommonOptions& options) {
    if (options.MixerTranspose && options.MixerFile.empty())
        throw TUsageError("--mixer-transpose needs a mixer spur table file: --mixer FILE");
    TBandMap map = LoadMap(options.MapFile);
    TMapSettings& settings = map.Settings;
    // The map's settings hold the IF and the gap as text, so the numbers are converted. An option
    // replaces the map's text before Load sees it.
    if (options.IFKHz)
        settings.IFFreq = std::to_string(*options.IFKHz);
    if (options.MaxOrderRX)
        settings.MaxOrderRX = *options.MaxOrderRX;
    if (options.MaxOrderTX)
        settings.MaxOrderTX = *options.MaxOrderTX;
    if (options.Gap)
        settings.Gap = std::to_string(*options.Gap);
    if (options.GapMode)
        settings.GapMode = *options.GapMode;

    TWorkingSet work;
    // The map is moved from here, so settings is not to be used below; further changes go through
    // the working set.
    work.Load(std::move(map), options.MapFile);
    work.SetMixer(PrepareMixer(options, work));
    work.SetTargets(TargetsOf(options, work.Targets()));
    // After SetMixer, because the check on the second mixer's levels asks the working set for its
    // first mixer.
    work.SetSecondStage(PrepareSecondStage(options.Stage2, work));
    // Filters are applied last, in the order stored, to a working set that already has its second
    // stage.
    for (const std::string& filter : options.Filters)
        ApplyFilterOption(work, filter);
    return work;
}

} // namespace tarnwick
