#pragma once

#include "MixerTable.h"

#include <QString>

#include <optional>

namespace tarnwick {

// The five settings of the main window that a band map holds, as its controls show them:
// the texts of the IF, order and gap boxes (typed text need not be a number) and the index
// of the gap unit (-1: none); and the mixer table, which a map holds too.
struct TSettingsState {
    QString IFFreq;
    QString MaxOrderRX;
    QString MaxOrderTX;
    int GapMode = -1;
    QString Gap;
    std::optional<TMixer> Mixer;

    bool operator==(const TSettingsState&) const = default;
};

} // namespace tarnwick
