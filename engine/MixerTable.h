#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Error.h"

namespace tarnwick {

// Highest signal or LO harmonic a mixer table holds: at most 26 rows (m = 0..25) and 26 columns
// (n = 0..25).
inline constexpr std::int32_t MaxTableHarmonic = 25;
inline constexpr std::int32_t MaxTableSize = MaxTableHarmonic + 1;

// A mixer's spur table as makers publish it: the rejection R(m, n), in dB, of the product of the
// m-th signal harmonic and the n-th LO harmonic below the wanted output (1 x 1) at the table's
// reference drive. A cell holds a number >= 0 (decimals allowed) or is "not given". R(1, 1) is
// the wanted conversion itself; whatever the table gives there is used as written.
class TMixerTable {
  public:
    // One row and one column (only m = 0, n = 0), not given.
    TMixerTable() = default;

    // rows = M + 1 and cols = N + 1, each 1..26, every cell not given. Fails (TError
    // "Range check error") outside that range.
    TMixerTable(std::int32_t rows, std::int32_t cols);

    std::int32_t Rows() const { return RowCount; }
    std::int32_t Cols() const { return ColCount; }

    // R(m, n) in dB; none for a cell not given and for m or n outside the table (negative
    // harmonics included: callers pass |m| and |n|).
    std::optional<double> Rejection(std::int32_t m, std::int32_t n) const;

    // Sets or clears (none) a cell. Fails (TError "Range check error") for m or n outside the
    // table and for a value that is negative or not finite.
    void SetRejection(std::int32_t m, std::int32_t n, std::optional<double> dB);

    // Changes the size (each 1..26, else TError "Range check error"), keeping the cells that
    // stay inside; new cells are not given.
    void Resize(std::int32_t rows, std::int32_t cols);

    bool operator==(const TMixerTable&) const = default;

  private:
    std::size_t Index(std::int32_t m, std::int32_t n) const;

    std::int32_t RowCount = 1;
    std::int32_t ColCount = 1;
    std::vector<std::optional<double>> Cells = std::vector<std::optional<double>>(1); // row by row
};

// Default level of a product the table does not give, dBc.
inline constexpr double DefaultFloor = -100;

// The range of the drive levels (dBm), the floor and the limit (dBc): far wider than any real
// mixer is driven or measured, and narrow enough that no level computed from them overflows.
inline constexpr double MinMixerLevel = -300;
inline constexpr double MaxMixerLevel = 300;

// The level read from `text`, or TError "'<text>' is not in -300..300" outside that range.
double CheckedMixerLevel(double level, std::string_view text);

// A mixer table with the drive it is used at: everything the levels of the spur entries need.
// Levels in dBm (drive) and dBc (relative to the wanted output).
struct TMixer {
    TMixerTable Table;
    double RefLevel = 0;           // Pref: signal level the table was measured at, dBm
    std::optional<double> RxLevel; // Prx: receive signal level, dBm; none: Pref
    std::optional<double> TxLevel; // Ptx: transmit IF level, dBm; none: Pref
    double Floor = DefaultFloor;   // F: level of a product whose cell is not given, dBc
    std::optional<double> Limit;   // Lmin: entries below it are left out, dBc; none: off

    double Prx() const { return RxLevel.value_or(RefLevel); }
    double Ptx() const { return TxLevel.value_or(RefLevel); }

    bool operator==(const TMixer&) const = default;
};

// Each level of the mixer (RefLevel, RxLevel, TxLevel, Floor, Limit) within
// MinMixerLevel..MaxMixerLevel, as a map's [Mixer] section must give them, else TError
// "'<level>' is not in -300..300" for the first that is not.
void CheckMixerLevels(const TMixer& mixer);

} // namespace tarnwick
