#pragma once

#include "engine/BandPlan.h"
#include "engine/Error.h"
#include "engine/MixerTable.h"
#include "engine/ScoreTally.h"

#include <cstdint>
#include <string>

namespace tarnwick {

// Quality score of one candidate IF (MHz, finite); the lower, the cleaner.
// Receive spurs are counted per occupied kHz with weight 1/(lowest order there); transmit
// products per run of consecutive occupied kHz with weight 1/(highest order in the run). Without
// weightByOrder the result is the plain count. The marks are exactly the receive spurs and
// transmit products SearchSpurs finds for these orders and view, each at the nearest kHz (a half
// to the even neighbour), receive marks outside the guard ranges included. The tallies add in
// ascending kHz order in double precision, the receive kHz first, so the score does not depend on
// the order of bands. Reads Selected, Feasible and the guard ranges as UpdateBandLimits left them.
// Only the marks are held, in buffers reused per thread, so memory does not grow with the bands'
// frequencies and concurrent calls on different threads are safe.
double EvaluateIF(const TBands& bands, std::int32_t maxOrderRX, double ifMHz,
                  std::int32_t maxOrderTX, bool checkRX, bool checkTX, bool weightByOrder);

// What EvaluateIF's score for the same arguments is made of: how many occupied receive kHz have
// each lowest order and how many transmit runs each highest order. The weighted score is the
// sum of count / order over both; the count score the sum of the counts. With a mixer table the
// entries below its limit are left out.
TScoreBreakdown EvaluateIFBreakdown(const TBands& bands, std::int32_t maxOrderRX, double ifMHz,
                                    std::int32_t maxOrderTX, bool checkRX, bool checkTX,
                                    const TMixer* mixer = nullptr);
// What a score weighs: 1/order (EvaluateIF's weighting), the plain count, the spurs' power, the
// filter poles the bands need, or what the bands' filters leave short of the requirements
// (FilterRequirements.h).
enum class TWeighting { wtOrder, wtCount, wtLevel, wtPoles, wtShortfall };

// The quality score with a mixer table (or none). Without a table, wtOrder and wtCount are exactly
// EvaluateIF above. With one, entries below the table's limit are left out of the marks as if
// they did not exist, and wtLevel gives the total power of the entries SearchSpurs lists at this
// IF for the view (checkRX/checkTX as for EvaluateIF): Q = sum of 10^(L/10) over their levels L
// in dBc, 0 when none; lower is cleaner. Fails (TError) for wtLevel without a table.
double EvaluateIFWith(const TBands& bands, std::int32_t maxOrderRX, double ifMHz,
                      std::int32_t maxOrderTX, bool checkRX, bool checkTX, TWeighting weighting,
                      const TMixer* mixer);

// A level-weighted quality as dBc with one decimal (10 log10 Q), "none" for 0.
std::string LevelQualityText(double quality, char separator = '.');

// Message of a level weighting asked for without a mixer table.
inline constexpr const char* LevelNeedsTable = "Level weighting needs a mixer spur table";

} // namespace tarnwick
