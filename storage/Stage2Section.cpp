/*
 * Moves the second mixer stage between a band map's INI sections and TSecondStage. Reading
 * converts each key, checks the ranges together and then adds the mixer; writing clears the
 * section before filling it.
 */
#include "storage/Stage2Section.h"

#include "engine/MixerTable.h"
#include "engine/NumberFormat.h"
#include "engine/TextConvert.h"
#include "storage/MixerSection.h"
#include "storage/SectionError.h"

#include <string>

namespace tarnwick {

namespace {

constexpr const char* Stage2Section = "Stage2";

// A default is given as text and takes the same conversion as a value from the file. An empty
// default makes an absent key fail under its own name.
std::int32_t ReadWhole(const TIniFile& ini, const char* key, const std::string& defaultText) {
    const std::string text = ini.ReadString(Stage2Section, key, defaultText);
    return CheckedInSection(Stage2Section, key, [&] { return StrToInt(text); });
}

} // namespace

std::optional<TSecondStage> ReadStage2Section(const TIniFile& ini) {
    if (!ini.SectionExists(Stage2Section))
        return std::nullopt;
    TSecondStage stage;
    stage.IF2 = ReadWhole(ini, "IF_Freq", "");
    stage.Transform = ReadWhole(ini, "Transform", std::to_string(trLOminusRF));
    stage.Bandwidth =
        ReadWhole(ini, "Bandwidth", std::to_string(TSecondStage::DefaultRoofingBandwidth));
    // Tested for first, so that an absent key leaves the optional unset instead of failing on an
    // empty text.
    if (ini.KeyExists(Stage2Section, "MaxOrderRX"))
        stage.MaxOrderRX = ReadWhole(ini, "MaxOrderRX", "");
    if (ini.KeyExists(Stage2Section, "WantedLevel")) {
        const std::string text = ini.ReadString(Stage2Section, "WantedLevel", "");
        stage.WantedLevel = CheckedInSection(Stage2Section, "WantedLevel", [&] {
            return CheckedMixerLevel(StrToFloat(text, '.'), text);
        });
    }
    // The ranges, in the engine's words naming the key ("Transform: '4' is not in 1..3").
    try {
        CheckSecondStage(stage);
    } catch (const TError& e) {
        // The engine's message already names the key, so the section is all that is put in front.
        throw TError(std::string("[") + Stage2Section + "] " + e.what());
    }
    stage.Mixer = ReadSecondMixerSection(ini);
    return stage;
}

void WriteStage2Section(TIniFile& ini, const std::optional<TSecondStage>& stage) {
    // Erasing first drops keys that are no longer set, such as an old MaxOrderRX.
    ini.EraseSection(Stage2Section);
    if (stage) {
        ini.WriteString(Stage2Section, "IF_Freq", std::to_string(stage->IF2));
        ini.WriteString(Stage2Section, "Transform", std::to_string(stage->Transform));
        ini.WriteString(Stage2Section, "Bandwidth", std::to_string(stage->Bandwidth));
        if (stage->MaxOrderRX)
            ini.WriteString(Stage2Section, "MaxOrderRX", std::to_string(*stage->MaxOrderRX));
        if (stage->WantedLevel)
            ini.WriteString(Stage2Section, "WantedLevel", RoundTrip(*stage->WantedLevel));
    }
    // Called without a stage too: the empty mixer then clears an old "[Mixer2]".
    WriteSecondMixerSection(ini, stage ? stage->Mixer : TSecondMixer{});
}

} // namespace tarnwick
