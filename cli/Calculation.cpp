#include "Calculation.h"

#include "BandMapFile.h"
#include "BuiltInPlan.h"
#include "MixerTableFile.h"
#include "SpurLevel.h"
#include "TextConvert.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace tarnwick {

namespace {

TBandMap LoadMap(const std::string& fileName) {
    if (fileName.empty())
        return TBandMap{TMapSettings{}, BuiltInPlan()};
    // The window opens a map that does not exist as an empty plan; named on a command line, a
    // missing file is far more likely mistyped, and an empty result would hide that.
    std::error_code ignored;
    if (std::filesystem::status(fileName, ignored).type() == std::filesystem::file_type::not_found)
        throw TError("Cannot open file \"" + fileName + "\". " +
                     std::generic_category().message(ENOENT));
    return ReadBandsMap(fileName);
}

// A map's order outside the up-down's range shows as the nearest end of it, as in the window.
std::int32_t UpDownPosition(std::int32_t order) {
    return std::clamp(order, MinOrder, MaxOrder);
}

bool LevelOptionGiven(const TCommonOptions& options) {
    return options.RefLevel || options.RxLevel || options.TxLevel || options.Floor || options.Limit;
}

std::optional<TMixer> PrepareMixer(const TCommonOptions& options, std::optional<TMixer> mixer) {
    if (!options.MixerFile.empty()) {
        TMixerTable table = ReadMixerTable(options.MixerFile);
        if (!mixer)
            mixer.emplace();
        mixer->Table = std::move(table);
    }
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

} // namespace

TCalculation PrepareCalculation(const TCommonOptions& options) {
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

    // The window limits the bands with the IF and gap boxes read as whole kHz, then reads the
    // IF box again as a decimal number for the search.
    const std::int32_t ifKHz = StrToInt(settings.IFFreq);
    const std::int32_t gap = StrToInt(settings.Gap);
    UpdateBandLimits(map.Bands, ifKHz, gap, settings.GapMode);

    TCalculation calculation;
    calculation.Bands = std::move(map.Bands);
    calculation.IFMHz = StrToFloat(settings.IFFreq) / 1000.0;
    calculation.MaxOrderRX = UpDownPosition(settings.MaxOrderRX);
    calculation.MaxOrderTX = UpDownPosition(settings.MaxOrderTX);
    calculation.View = options.View;
    calculation.Settings = settings;
    calculation.Mixer = PrepareMixer(options, std::move(map.Mixer));
    return calculation;
}

TSpurs FindSpurs(const TCalculation& calculation) {
    TSpurs spurs;
    SearchSpurs(calculation.Bands, spurs, calculation.IFMHz, calculation.MaxOrderRX,
                calculation.MaxOrderTX, calculation.View);
    if (calculation.Mixer)
        DropBelowLimit(spurs, *calculation.Mixer);
    return spurs;
}

} // namespace tarnwick
