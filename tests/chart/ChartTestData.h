#pragma once

#include "WorkedExample.h"
#include "engine/BandChart.h"

#include <ostream>

namespace tarnwick {

inline void PrintTo(const TChartShape& s, std::ostream* os) {
    if (s.Kind == TChartShapeKind::ckLine)
        *os << "line(x " << s.Left << ", " << s.Top << ".." << s.Bottom << ", colour " << s.Color
            << ", pen " << s.PenWidth << ")";
    else
        *os << "rect(" << s.Left << ", " << s.Top << ", " << s.Right << ", " << s.Bottom
            << ", colour " << s.Color << ")";
}

namespace testing {

// The row of the worked example: 657 px wide, 24 px high, "Band" column 56 px.
inline constexpr TChartRect WorkedRow{0, 40, 657, 64};
inline constexpr std::int32_t WorkedColumn0 = 56;
inline constexpr std::int32_t Band40 = 2; // 7000..7200 kHz
inline constexpr std::int32_t Band10 = 8; // 28000..29700 kHz

// One band 1000..2000 kHz guarded 900..2100, drawn at 1 px per kHz in a row 20 px high:
// X(f) = 57 + (f - 900), receive answers at y <= 8, transmit at y >= 12.
inline TBands OneBandPlan() {
    TBands bands;
    AddBand(bands, "B", true, 1000, 2000, trLOminusRF);
    bands[0].GuardMin = 900;
    bands[0].GuardMax = 2100;
    bands[0].Feasible = true;
    return bands;
}
inline constexpr TChartRect OneBandRow{0, 0, 1257, 20};
inline constexpr std::int32_t OneBandSpan = 1200;
inline constexpr std::int32_t OneBandLeadIn = 100;

} // namespace testing
} // namespace tarnwick
