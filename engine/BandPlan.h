#pragma once

#include "engine/BandFilter.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// Conversion scheme of a band: where the LO sits relative to RF and IF.
// Values outside 1..3 can arrive from a band map file and are kept as they are.
enum TTransform : std::int32_t {
    trLOminusRF = 1, // IF = LO - RF, LO = RF + IF
    trRFminusLO = 2, // IF = RF - LO, LO = RF - IF
    trRFplusLO = 3,  // IF = RF + LO, LO = IF - RF
};

// Whether the scheme is one of the three; a band map may hold any other number.
constexpr bool IsKnownScheme(std::int32_t transform) {
    return transform >= trLOminusRF && transform <= trRFplusLO;
}

// The LO that tunes RF to IF under the scheme, the one statement of it: RF + IF, RF - IF or
// IF - RF, in whatever unit and number type RF and IF share (kHz integers are exact; the spur
// formulas take MHz at extended precision); 0 for an unknown scheme.
template <typename T> constexpr T SchemeLO(std::int32_t transform, T rf, T ifFreq) {
    switch (transform) {
    case trLOminusRF:
        return rf + ifFreq;
    case trRFminusLO:
        return rf - ifFreq;
    case trRFplusLO:
        return ifFreq - rf;
    default:
        return T{};
    }
}

// The scheme's LO as the linear form LO = RF * form.RF + IF * form.IF, its coefficients read off
// SchemeLO (each +1 or -1; both 0 for an unknown scheme): the form integer fast paths fold into
// their own terms.
struct TLOForm {
    std::int32_t RF = 0;
    std::int32_t IF = 0;
};

constexpr TLOForm LOForm(std::int32_t transform) {
    return {SchemeLO<std::int32_t>(transform, 1, 0), SchemeLO<std::int32_t>(transform, 0, 1)};
}

// Unit of the band gap; the value is the index of the gap-unit box (-1: nothing selected).
enum TGapMode : std::int32_t {
    gmPercent = 0,
    gmKHz = 1,
};

// What the spur search reports.
enum class TSpurView { svBoth, svRX, svTX };

inline bool ViewShowsRX(TSpurView v) {
    return v != TSpurView::svTX;
}
inline bool ViewShowsTX(TSpurView v) {
    return v != TSpurView::svRX;
}

// One band of the plan. Edges and guard limits are whole kHz.
struct TBand {
    bool Selected = false;
    std::string Name; // UTF-8
    std::int32_t FMin = 0;
    std::int32_t FMax = 0;
    std::int32_t GuardMin = 0; // derived by UpdateBandLimits
    std::int32_t GuardMax = 0; // derived by UpdateBandLimits
    std::int32_t Transform = 0;
    bool Feasible = false;               // derived by UpdateBandLimits
    std::optional<TBandFilter> Filter{}; // its preselector and output filter; none: no filter

    bool operator==(const TBand&) const = default;
};

// The plan in list order; a band's index is its identity in spurs, rows and charts.
using TBands = std::vector<TBand>;

// The longest band name, in the characters that the window's text boxes count: UTF-16 code
// units, so a character beyond the Basic Multilingual Plane counts twice.
inline constexpr std::size_t MaxBandNameLength = 255;

// Length of a UTF-8 name in those characters; a byte that is not part of a well-formed
// character counts as one, as it shows as a replacement character. Stops counting once the
// length exceeds MaxBandNameLength, so a huge name costs no more than a long one.
std::size_t BandNameLength(std::string_view name);

// Appends a band with no guard range that is not feasible until the next UpdateBandLimits.
void AddBand(TBands& bands, std::string name, bool selected, std::int32_t fMin, std::int32_t fMax,
             std::int32_t transform);

// Recomputes Feasible, GuardMin and GuardMax of every band for an IF and gap (kHz or percent).
// Percent products are formed in 64 bits and saturated to the 32-bit range; a gap mode other
// than 0 or 1 keeps the guard ranges, a scheme outside 1..3 keeps Feasible.
void UpdateBandLimits(TBands& bands, std::int32_t ifKHz, std::int32_t gap, std::int32_t gapMode);

// Index of the first selected, feasible band of the scheme whose edges (inclusive) hold the
// frequency (MHz), or -1.
std::int32_t FindBand(const TBands& bands, std::int32_t transform, double freqMHz);

// SchemeLO in kHz, exact, and in MHz, evaluated at extended precision and rounded once.
std::int64_t LOFrequency(std::int32_t transform, std::int64_t rfKHz, std::int64_t ifKHz);
double LOFrequency(std::int32_t transform, double rfMHz, double ifMHz);

} // namespace tarnwick
