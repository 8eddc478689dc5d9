#pragma once

#include <QString>

namespace tarnwick {

// The five settings of the main window that a band map holds, as its controls show them:
// the texts of the IF, order and gap boxes (typed text need not be a number) and the index
// of the gap unit (-1: none).
struct TSettingsState {
    QString IFFreq;
    QString MaxOrderRX;
    QString MaxOrderTX;
    int GapMode = -1;
    QString Gap;

    bool operator==(const TSettingsState&) const = default;
};

} // namespace tarnwick
