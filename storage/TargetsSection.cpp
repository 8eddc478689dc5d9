/*
 * Reads and writes the three target levels of a band map, with the defaults of TTargets standing
 * in for absent keys.
 */
#include "storage/TargetsSection.h"

#include "engine/MixerTable.h"
#include "engine/NumberFormat.h"
#include "engine/TextConvert.h"
#include "storage/SectionError.h"

#include <string>

namespace tarnwick {

namespace {

constexpr const char* TargetsSection = "Targets";

double ReadTarget(const TIniFile& ini, const char* key, double defaultValue) {
    // The default passes through text and back; RoundTrip keeps every digit needed, so an absent
    // key yields exactly the default.
    const std::string text = ini.ReadString(TargetsSection, key, RoundTrip(defaultValue));
    return CheckedInSection(TargetsSection, key,
                            [&] { return CheckedMixerLevel(StrToFloat(text, '.'), text); });
}

} // namespace

TTargets ReadTargetsSection(const TIniFile& ini) {
    const TTargets defaults;
    TTargets targets;
    targets.Rejection = ReadTarget(ini, "Rejection", defaults.Rejection);
    targets.EmissionLimit = ReadTarget(ini, "EmissionLimit", defaults.EmissionLimit);
    targets.WantedLevel = ReadTarget(ini, "WantedLevel", defaults.WantedLevel);
    return targets;
}

void WriteTargetsSection(TIniFile& ini, const TTargets& targets) {
    // Comes before the comparison, so targets set back to their defaults also remove an old
    // section. Once one target differs, all three are written.
    ini.EraseSection(TargetsSection);
    if (targets == TTargets{})
        return;
    ini.WriteString(TargetsSection, "Rejection", RoundTrip(targets.Rejection));
    ini.WriteString(TargetsSection, "EmissionLimit", RoundTrip(targets.EmissionLimit));
    ini.WriteString(TargetsSection, "WantedLevel", RoundTrip(targets.WantedLevel));
}

} // namespace tarnwick
