/*
 * Reads a band map out of INI keys and writes one back. The file readers hand the text they find
 * to the overload for a TIniFile, which takes the settings and Count first, then Band_1, Band_2
 * and so on up to Count, and last the sections that have their own functions. Writing follows the
 * same order in memory, and UpdateFile then brings it to disk. Both sides repeat the key names as
 * literals, so a key renamed in one must be renamed in the other.
 */
#include "storage/BandMapFile.h"
#include "engine/Error.h"

#include "engine/TextConvert.h"
#include "storage/BandFilterKeys.h"
#include "storage/FileError.h"
#include "storage/MixerSection.h"
#include "storage/Stage2Section.h"
#include "storage/TargetsSection.h"
#include "storage/TextFile.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace tarnwick {

namespace {

constexpr const char* MainSection = "Main";

// Sections count from 1: Bands[0] is kept in "Band_1".
std::string BandSection(std::size_t number) {
    return "Band_" + std::to_string(number);
}

// The default is text because it passes through the same StrToInt as a stored value; a key holding
// a bad number fails instead of falling back to it.
std::int32_t ReadInteger(const TIniFile& ini, const std::string& section, const char* key,
                         const char* defaultText) {
    return StrToInt(ini.ReadString(section, key, defaultText));
}

void WriteInteger(TIniFile& ini, const std::string& section, const char* key, std::int64_t value) {
    ini.WriteString(section, key, std::to_string(value));
}

} // namespace

TBandMap ReadBandsMap(const TIniFile& ini) {
    // Every map has its settings section; any other text would read as an empty plan.
    if (!ini.SectionExists(MainSection))
        throw TError(ini.FileName() + " is not a band map");
    TBandMap map;
    TMapSettings& settings = map.Settings;
    settings.IFFreq = ini.ReadString(MainSection, "IF_Freq", "8867");
    settings.MaxOrderRX = ReadInteger(ini, MainSection, "MaxOrderRX", "15");
    settings.MaxOrderTX = ReadInteger(ini, MainSection, "MaxOrderTX", "7");
    settings.GapMode = ReadInteger(ini, MainSection, "GapMode", "0");
    settings.Gap = ini.ReadString(MainSection, "Gap", "3");
    const std::int32_t count = ReadInteger(ini, MainSection, "Count", "0");
    // Must come before the resize: cast to std::size_t, a Count of -1 would become the largest
    // size there is.
    if (count < 0 || count > MaxMapBands)
        throw TError("Range check error");

    map.Bands.resize(static_cast<std::size_t>(count));
    for (std::size_t n = 1; n <= map.Bands.size(); ++n) {
        const std::string section = BandSection(n);
        TBand& band = map.Bands[n - 1];
        // A band without a Name key is called after its section, such as "Band_3".
        band.Name = ini.ReadString(section, "Name", section);
        if (BandNameLength(band.Name) > MaxBandNameLength)
            throw TError("Band name in section " + section + " is longer than " +
                         std::to_string(MaxBandNameLength) + " characters");
        band.FMin = ReadInteger(ini, section, "FMin", "0");
        band.FMax = ReadInteger(ini, section, "FMax", "0");
        // WriteBandsMap stores -1 or 0 while the default here is a word, so StrToBool has to take
        // both forms.
        band.Selected = StrToBool(ini.ReadString(section, "Selected", "False"));
        band.Transform = ReadInteger(ini, section, "Transform", "0");
        band.Filter = ReadBandFilter(ini, section);
    }
    map.Mixer = ReadMixerSection(ini);
    map.Targets = ReadTargetsSection(ini);
    map.SecondStage = ReadStage2Section(ini);
    return map;
}

TBandMap ReadBandsMap(const std::string& fileName) {
    // A name typed for a file that does not exist yet opens as an empty plan.
    const std::optional<std::string> text = ReadFileText(fileName);
    if (!text)
        return TBandMap{};
    return ReadBandsMap(TIniFile(fileName, *text));
}

void WriteBandsMap(TIniFile& ini, const TBandMap& map) {
    const TMapSettings& settings = map.Settings;
    ini.WriteString(MainSection, "IF_Freq", settings.IFFreq);
    WriteInteger(ini, MainSection, "MaxOrderRX", settings.MaxOrderRX);
    WriteInteger(ini, MainSection, "MaxOrderTX", settings.MaxOrderTX);
    WriteInteger(ini, MainSection, "GapMode", settings.GapMode);
    ini.WriteString(MainSection, "Gap", settings.Gap);
    WriteInteger(ini, MainSection, "Count", static_cast<std::int64_t>(map.Bands.size()));
    // Sections past the new Count are not removed: saving 3 bands over 5 leaves Band_4 and Band_5
    // in the file, and the reader passes over them because Count is 3.
    for (std::size_t n = 1; n <= map.Bands.size(); ++n) {
        const std::string section = BandSection(n);
        const TBand& band = map.Bands[n - 1];
        ini.WriteString(section, "Name", band.Name);
        WriteInteger(ini, section, "FMin", band.FMin);
        WriteInteger(ini, section, "FMax", band.FMax);
        ini.WriteString(section, "Selected", band.Selected ? "-1" : "0");
        WriteInteger(ini, section, "Transform", band.Transform);
        WriteBandFilter(ini, section, band.Filter);
    }
    WriteMixerSection(ini, map.Mixer);
    WriteTargetsSection(ini, map.Targets);
    WriteStage2Section(ini, map.SecondStage);
}

TBandMap ReadExistingBandsMap(const std::string& fileName) {
    std::error_code ignored;
    // Only a missing file is caught here; for any other status error the read below reports its
    // own reason.
    if (std::filesystem::status(fileName, ignored).type() == std::filesystem::file_type::not_found)
        throw TFileError("Cannot open file \"" + fileName + "\". " +
                             std::generic_category().message(ENOENT),
                         ENOENT);
    return ReadBandsMap(fileName);
}

void WriteBandsMap(const std::string& fileName, const TBandMap& map) {
    // The keys are set in what the file holds now, so an existing file must be readable.
    TIniFile ini = [&fileName] {
        try {
            return TIniFile(fileName);
        } catch (const TFileError& e) {
            // The message now speaks of writing, but the error number is passed on so that the
            // caller still learns the system's cause.
            throw TFileError("Unable to write to " + fileName, e.ErrorNumber());
        }
    }();
    WriteBandsMap(ini, map);
    // Every key is set by now, so an exception from a section writer leaves the file on disk
    // untouched.
    ini.UpdateFile();
}

std::string DefaultMapPath(const std::string& folder) {
    // An empty folder gives the bare name, not "/default.ifm", which would point at the root.
    if (folder.empty() || folder.back() == '/')
        return folder + "default.ifm";
    return folder + "/default.ifm";
}

} // namespace tarnwick
