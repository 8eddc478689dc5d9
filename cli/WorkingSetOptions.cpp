#include "WorkingSetOptions.h"

#include "FilterOption.h"
#include "engine/TextConvert.h"
#include "workset/PlanFiles.h"

#include <string>

namespace tarnwick {

namespace {

TBandMap LoadMap(const std::string& fileName) {
    if (fileName.empty())
        return BuiltInMap();
    return OpenExistingMapFile(fileName);
}

bool LevelOptionGiven(const TCommonOptions& options) {
    return options.RefLevel || options.RxLevel || options.TxLevel || options.Floor || options.Limit;
}

// The mixer of the working set after the table file and the level options.
std::optional<TMixer> PrepareMixer(const TCommonOptions& options, TWorkingSet& work) {
    if (!options.MixerFile.empty())
        work.SetMixerTable(OpenMixerTableFile(
            options.MixerFile, options.MixerTranspose ? TTableRows::trLO : TTableRows::trSignal));
    std::optional<TMixer> mixer = work.Mixer();
    if (!mixer) {
        if (LevelOptionGiven(options))
            throw TUsageError("the level options need a mixer spur table: --mixer FILE or a map "
                              "with a [Mixer] section");
        return mixer;
    }
    if (options.RefLevel)
        mixer->RefLevel = *options.RefLevel;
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

TTargets TargetsOf(const TCommonOptions& options, TTargets targets) {
    targets.Rejection = options.Rejection.value_or(targets.Rejection);
    targets.EmissionLimit = options.EmissionLimit.value_or(targets.EmissionLimit);
    targets.WantedLevel = options.WantedLevel.value_or(targets.WantedLevel);
    return targets;
}

} // namespace

TWorkingSet WorkingSetOf(const TCommonOptions& options) {
    if (options.MixerTranspose && options.MixerFile.empty())
        throw TUsageError("--mixer-transpose needs a mixer spur table file: --mixer FILE");
    TBandMap map = LoadMap(options.MapFile);
    TMapSettings& settings = map.Settings;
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
    work.Load(std::move(map), options.MapFile);
    work.SetMixer(PrepareMixer(options, work));
    work.SetTargets(TargetsOf(options, work.Targets()));
    for (const std::string& filter : options.Filters)
        ApplyFilterOption(work, filter);
    return work;
}

} // namespace tarnwick
