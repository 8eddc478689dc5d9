#pragma once

#include "engine/BandPlan.h"
#include "engine/SpurSearch.h"
#include "storage/BuiltInPlan.h"

#include <cstdint>

namespace tarnwick::testing {

// The built-in plan limited for IF 8867 kHz and a 3 % gap, as the program starts.
inline TBands WorkedExamplePlan() {
    TBands bands = BuiltInPlan();
    UpdateBandLimits(bands, 8867, 3, gmPercent);
    return bands;
}

inline constexpr double WorkedExampleIF = 8.867;

inline TSpurs WorkedExampleSpurs(std::int32_t rx = 15, std::int32_t tx = 7,
                                 TSpurView view = TSpurView::svBoth) {
    TSpurs spurs;
    SearchSpurs(WorkedExamplePlan(), spurs, WorkedExampleIF, rx, tx, view);
    return spurs;
}

// The worked example's report as a saved spur list holds it.
inline constexpr char WorkedExampleSpurListFile[] =
    "160\tRX\t1.970\t10.837\t11+\t10*RF-LO\t10*1.970-10.837\r\n"
    "80\tRX\t3.547\t12.414\t7+\t6*RF-LO\t6*3.547-12.414\r\n"
    "40\tRX\t7.094\t15.961\t11+\t8*RF-3*LO\t8*7.094-3*15.961\r\n"
    "20\tRX\t14.187\t5.320\t9+\t7*LO-2*RF\t7*5.320-2*14.187\r\n"
    "17\tTX\t17.734\tany\t2\t2*IF\t2*8.867\r\n"
    "17\tTX\t18.402...18.602\t9.201...9.301\t2\t2*LO\t2*LO\r\n"
    "15\tTX\t21.931...22.093\t12.133...12.174\t7\t4*LO-3*IF\t4*LO-3*8.867\r\n"
    "10\tRX/TX\t29.399...30.591\t19.133...19.729\t3\t2*LO-RF\t2*19.133-29.399\r\n"
    "10\tRX\t29.557\t20.690\t15\t9*LO-6*RF\t9*20.690-6*29.557\r\n";

// One row of the worked example's "Spur Details".
struct TWorkedExampleRow {
    std::int32_t Shade;
    const char* Band;
    const char* Mode;
    const char* SpurFreq;
    const char* LOFreq;
    const char* Order;
    const char* Product;
    const char* Details;
};

// The nine rows of the worked example, folded, in frequency order, with their shades in that
// order. The "RX/TX" row's Details use the LO (29.399 + 8.867) / 2 at the lower end of its range.
inline constexpr TWorkedExampleRow WorkedExampleRows[] = {
    {0, "160", "RX", "1.970", "10.837", "11+", "10*RF-LO", "10*1.970-10.837"},
    {2, "80", "RX", "3.547", "12.414", "7+", "6*RF-LO", "6*3.547-12.414"},
    {0, "40", "RX", "7.094", "15.961", "11+", "8*RF-3*LO", "8*7.094-3*15.961"},
    {2, "20", "RX", "14.187", "5.320", "9+", "7*LO-2*RF", "7*5.320-2*14.187"},
    {1, "17", "TX", "17.734", "any", "2", "2*IF", "2*8.867"},
    {1, "17", "TX", "18.402...18.602", "9.201...9.301", "2", "2*LO", "2*LO"},
    {3, "15", "TX", "21.931...22.093", "12.133...12.174", "7", "4*LO-3*IF", "4*LO-3*8.867"},
    {1, "10", "RX/TX", "29.399...30.591", "19.133...19.729", "3", "2*LO-RF", "2*19.133-29.399"},
    {0, "10", "RX", "29.557", "20.690", "15", "9*LO-6*RF", "9*20.690-6*29.557"},
};

} // namespace tarnwick::testing
