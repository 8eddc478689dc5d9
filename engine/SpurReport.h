#pragma once

#include "engine/BandPlan.h"
#include "engine/MixerTable.h"
#include "engine/SpurSearch.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

// One row of the "Spur Details" report. The seven texts are the report's columns in order.
struct TBadFreqInfo {
    std::int32_t Band = 0;
    std::string BandName;
    std::string Mode;      // "RX", "TX" or "RX/TX"
    std::string SpurFreq;  // MHz, "#0.000", a range joined by "..."
    std::string LOFreq;    // MHz, a range, or "any"
    std::string OrderText; // the order, "+" when more receive entries share the frequency
    std::string Product;
    std::string Details;
    double FreqLo = 0;
    std::int32_t Order = 0;
    std::int32_t Shade = 0; // 2 * colour group, + 1 for transmit rows
    bool PlusAdded = false;
    std::optional<double> Level; // dBc, with a mixer table only

    bool operator==(const TBadFreqInfo&) const = default;
};

using TBadFreqInfos = std::vector<TBadFreqInfo>;

// Coefficient written in front of a term: "" for 1, "-" for -1, else c followed by "*".
std::string CoefPrefix(std::int32_t c);

// Two-term formula; a first coefficient of 0 or less leaves out the first term.
std::string ProductText(std::int32_t c1, const std::string& s1, std::int32_t c2,
                        const std::string& s2);

// Report rows for an ordered spur list. IF in MHz as used by the search. Repeated frequencies
// are folded unless showAll; sortByOrder re-sorts by order and re-shades per order group.
// Numbers use "#0.000" with the given decimal separator.
TBadFreqInfos BuildReport(const TSpurs& spurs, const TBands& bands, double ifMHz, bool showAll,
                          bool sortByOrder, char separator = '.');

// Order of the report rows: the three choices of "Sort by".
enum class TReportSort {
    rsFrequency, // "Spur Frequency"
    rsOrder,     // "Spur Order": by order, then frequency, shaded per order
    rsLevel,     // "Spur Level": strongest first, then frequency, shaded per level
};

// The same with a mixer table (or none: then exactly the rows above, and rsLevel sorts like
// rsFrequency). With a table each row carries the level of its own entry (the one its Product
// shows). The spur list is taken as it is: the calculation has already left
// out the entries below the table's limit (DropBelowLimit).
TBadFreqInfos BuildReport(const TSpurs& spurs, const TBands& bands, double ifMHz, bool showAll,
                          TReportSort sort, const TMixer* mixer, char separator = '.');

// Background colour word (red + 256 * green + 65536 * blue) of a report row's shade.
std::int32_t ShadeColor(std::int32_t shade);

} // namespace tarnwick
