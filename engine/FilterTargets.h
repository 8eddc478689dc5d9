#pragma once

namespace tarnwick {

// What a band's filters must achieve: the receiver's spurious response rejection, the
// transmitter's emission limit, and the wanted signal's level at the mixer at which the
// rejection is stated (the reference sensitivity plus the gain ahead of the mixer).
struct TTargets {
    double Rejection = 70;      // T, dB
    double EmissionLimit = -60; // E, dBc
    double WantedLevel = -90;   // Pw, dBm at the mixer

    bool operator==(const TTargets&) const = default;
};

} // namespace tarnwick
