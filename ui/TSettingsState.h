#pragma once

#include "MixerTable.h"

#include <QString>

#include <optional>

namespace tarnwick {

// The five settings of the main window that a band map holds, as its controls show them:
// the texts of the IF, order and gap boxes (typed text need not be a number) and the index
// of the gap unit (-1: none); the mixer table, which a map holds too; and the map file the
// plan was last loaded from or saved to, so that undoing a load names the earlier file again.
struct TSettingsState {
    QString IFFreq;
    QString MaxOrderRX;
    QString MaxOrderTX;
    int GapMode = -1;
    QString Gap;
    std::optional<TMixer> Mixer;
    QString MapFileName;

    bool operator==(const TSettingsState&) const = default;
};

} // namespace tarnwick
