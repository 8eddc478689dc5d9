/*
 * Keeps the spur table as one row-by-row vector and range-checks sizes, cells and drive levels.
 * Changes are checked before the table is touched, so a refused one leaves it as it was; reading
 * outside the table gives none, while writing there throws.
 */
#include "engine/MixerTable.h"
#include "engine/Error.h"

#include "engine/NumberFormat.h"
#include "engine/TextConvert.h"

#include <cmath>

namespace tarnwick {

namespace {

void CheckSize(std::int32_t rows, std::int32_t cols) {
    if (rows < 1 || rows > MaxTableSize || cols < 1 || cols > MaxTableSize)
        throw TError("Range check error");
}

} // namespace

TMixerTable::TMixerTable(std::int32_t rows, std::int32_t cols) {
    CheckSize(rows, cols);
    RowCount = rows;
    ColCount = cols;
    Cells.assign(static_cast<std::size_t>(rows * cols), std::nullopt);
}

// With 4 columns, (2, 1) is at 2 * 4 + 1 = 9. Callers check the range first: n = 4 would land in
// the next row.
std::size_t TMixerTable::Index(std::int32_t m, std::int32_t n) const {
    return static_cast<std::size_t>(m * ColCount + n);
}

std::optional<double> TMixerTable::Rejection(std::int32_t m, std::int32_t n) const {
    if (m < 0 || m >= RowCount || n < 0 || n >= ColCount)
        return std::nullopt;
    return Cells[Index(m, n)];
}

void TMixerTable::SetRejection(std::int32_t m, std::int32_t n, std::optional<double> dB) {
    if (m < 0 || m >= RowCount || n < 0 || n >= ColCount ||
        (dB && !(std::isfinite(*dB) && *dB >= 0)))
        throw TError("Range check error");
    Cells[Index(m, n)] = dB;
}

void TMixerTable::Resize(std::int32_t rows, std::int32_t cols) {
    CheckSize(rows, cols);
    // A cell's position depends on the column count, so cells are copied by (m, n): going from 3
    // to 5 columns moves (1, 0) from 3 to 5.
    TMixerTable resized(rows, cols);
    for (std::int32_t m = 0; m < std::min(rows, RowCount); ++m)
        for (std::int32_t n = 0; n < std::min(cols, ColCount); ++n)
            resized.Cells[resized.Index(m, n)] = Cells[Index(m, n)];
    *this = std::move(resized);
}

double CheckedMixerLevel(double level, std::string_view text) {
    // The negated test also refuses NaN, which fails every comparison.
    if (!(level >= MinMixerLevel && level <= MaxMixerLevel))
        throw TError(QuotedText(text) + " is not in " + RoundTrip(MinMixerLevel) + ".." +
                     RoundTrip(MaxMixerLevel));
    return level;
}

void CheckMixerLevels(const TMixer& mixer) {
    // The list's order decides which bad level is reported; unset ones are skipped.
    for (const std::optional<double>& level :
         {std::optional(mixer.RefLevel), mixer.RxLevel, mixer.TxLevel, std::optional(mixer.Floor),
          mixer.Limit})
        if (level)
            CheckedMixerLevel(*level, RoundTrip(*level));
}

} // namespace tarnwick
