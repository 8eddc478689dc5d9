/*
 * Gives the level of a mixer product from the mixer's table and drive, and uses it to drop spurs
 * below the mixer's limit. The receive, transmit and per-spur functions all end in LevelAtDrive
 * and differ only in the drive they pass.
 */
#include "engine/SpurLevel.h"

#include <algorithm>
#include <cstdlib>

namespace tarnwick {

double LevelAtDrive(const TMixer& mixer, std::int32_t m, std::int32_t n, double drive) {
    const std::int32_t sig = std::abs(m);
    // The table is looked up without signs. A missing cell gives the floor, whatever the drive.
    const std::optional<double> rejection = mixer.Table.Rejection(sig, std::abs(n));
    if (!rejection)
        return mixer.Floor;
    // The wanted order does not move with the drive; left out, it cannot turn an extreme drive
    // into 0 x infinity.
    const double shift = sig == 1 ? 0 : (sig - 1) * (drive - mixer.RefLevel);
    // A rejection of 70 at m = 3, driven 10 dB below RefLevel, gives -70 + 2 x (-10) = -90.
    return -*rejection + shift;
}

double ReceiveLevel(const TMixer& mixer, std::int32_t m, std::int32_t n) {
    return LevelAtDrive(mixer, m, n, mixer.Prx());
}

double TransmitLevel(const TMixer& mixer, std::int32_t m, std::int32_t n) {
    return LevelAtDrive(mixer, m, n, mixer.Ptx());
}

double EntryLevel(const TMixer& mixer, std::int32_t m, std::int32_t n, bool isRX, bool isTX) {
    // A spur on both paths is judged by its stronger level. With neither flag set the receive
    // level is used.
    if (isRX && isTX)
        return std::max(ReceiveLevel(mixer, m, n), TransmitLevel(mixer, m, n));
    return isTX ? TransmitLevel(mixer, m, n) : ReceiveLevel(mixer, m, n);
}

double SpurLevel(const TMixer& mixer, const TSpur& spur) {
    return EntryLevel(mixer, spur.HarmSig, spur.HarmLO, spur.IsRX, spur.IsTX);
}

// A level equal to the limit is not below it, and without a limit nothing is.
bool BelowLimit(const TMixer& mixer, double level) {
    return mixer.Limit && level < *mixer.Limit;
}

void DropBelowLimit(TSpurs& spurs, const TMixer& mixer) {
    if (!mixer.Limit)
        return;
    // The spurs that remain keep their order.
    std::erase_if(spurs,
                  [&mixer](const TSpur& s) { return BelowLimit(mixer, SpurLevel(mixer, s)); });
}

} // namespace tarnwick
