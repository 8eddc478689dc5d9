/*
 * Turns a spur list into report rows of finished text. BuildReport walks the list once and lets
 * each spur open a row, add a "+" to the last row or drop out; FillRow then writes the texts,
 * choosing its formulas by the receive and transmit flags. Sorting by order is a last step that
 * also redoes the shading. Folding looks only at the last opened row, so the result depends on the
 * order of the list.
 */
#include "ReferenceReport.h"

#include "ReferenceFormat.h"
#include "ReferencePlan.h"

#include <utility>

namespace tarnwick::reference {

namespace {

// LO that turns the product's frequency back into m*IF + n*LO = freq.
double ProductLO(double freqMHz, std::int32_t m, std::int32_t n, double ifMHz) {
    // With freq 29, m = 1, n = 2 and an IF of 9, the LO is (29 - 9) / 2 = 10. n must not be 0,
    // which FillRow checks before calling.
    const long double numerator =
        static_cast<long double>(freqMHz) - static_cast<long double>(m) * ifMHz;
    return static_cast<double>(numerator / n);
}

std::string ReceiveDetails(std::int32_t m, std::int32_t n, double rf, double lo) {
    // A negative m goes second so that the text can open with the LO term: m = -1, n = 2, RF 3 and
    // LO 10 give "2*10.000-3.000".
    if (m < 0)
        return reference::ProductText(n, FormatThreeDecimals(lo), m, FormatThreeDecimals(rf));
    return reference::ProductText(m, FormatThreeDecimals(rf), n, FormatThreeDecimals(lo));
}

void FillRow(TBadFreqInfo& row, const TSpur& s, double ifMHz) {
    const std::int32_t m = s.HarmSig;
    const std::int32_t n = s.HarmLO;
    // For a pure receive spur the LO follows from the tuned RF and the scheme; the other rows
    // solve for it from the product's own frequency.
    if (s.IsRX && !s.IsTX) {
        const double lo = reference::LOFrequencyMHz(s.Transform, s.FreqLo, ifMHz);
        row.Mode = "RX";
        row.SpurFreq = FormatThreeDecimals(s.FreqLo);
        row.LOFreq = FormatThreeDecimals(lo);
        row.Details = ReceiveDetails(m, n, s.FreqLo, lo);
    } else {
        row.Mode = s.IsRX ? "RX/TX" : "TX";
        row.SpurFreq = FormatThreeDecimals(s.FreqLo);
        // A range of zero width or with inverted ends shows only its first frequency.
        if (s.FreqHi > s.FreqLo)
            row.SpurFreq += "..." + FormatThreeDecimals(s.FreqHi);
        if (n != 0) {
            double l1 = ProductLO(s.FreqLo, m, n, ifMHz);
            double l2 = ProductLO(s.FreqHi, m, n, ifMHz);
            // A negative n turns the range round, because a higher product frequency then needs a
            // lower LO.
            if (l1 > l2)
                std::swap(l1, l2);
            row.LOFreq = FormatThreeDecimals(l1) + "..." + FormatThreeDecimals(l2);
        } else {
            // Without an LO harmonic the product stays put however the LO is tuned.
            row.LOFreq = "any";
        }
        if (s.IsRX) {
            row.Details = n != 0 ? ReceiveDetails(m, n, s.FreqLo, ProductLO(s.FreqLo, m, n, ifMHz))
                                 : FormatThreeDecimals(s.FreqLo);
        } else if (m < 0) {
            row.Details = reference::ProductText(n, "LO", m, FormatThreeDecimals(ifMHz));
        } else {
            row.Details = reference::ProductText(m, FormatThreeDecimals(ifMHz), n, "LO");
        }
    }
    // A combined RX/TX row takes the receive form, with RF in the formula in place of IF.
    if (s.IsRX)
        row.Product = m < 0 ? reference::ProductText(n, "LO", m, "RF")
                            : reference::ProductText(m, "RF", n, "LO");
    else
        row.Product = m < 0 ? reference::ProductText(n, "LO", m, "IF")
                            : reference::ProductText(m, "IF", n, "LO");
}

void SortByOrder(TBadFreqInfos& rows) {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
            const TBadFreqInfo& a = rows[i];
            const TBadFreqInfo& b = rows[i + 1];
            // Strict comparisons leave rows with equal order and frequency in their earlier
            // sequence, and also let the loop end.
            if (a.Order > b.Order || (a.Order == b.Order && a.FreqLo > b.FreqLo)) {
                std::swap(rows[i], rows[i + 1]);
                swapped = true;
            }
        }
    }
    std::int32_t group = 0;
    std::int32_t previousOrder = 0;
    for (TBadFreqInfo& row : rows) {
        if (row.Order != previousOrder) {
            previousOrder = row.Order;
            group = 1 - group;
        }
        // The low bit, which tells pure receive rows from the others, is kept and the band group
        // is replaced by the order group: shade 3 in group 0 becomes 1.
        row.Shade = row.Shade % 2 + 2 * group;
    }
}

} // namespace

std::string CoefPrefix(std::int32_t c) {
    if (c == 1)
        return "";
    if (c == -1)
        return "-";
    return std::to_string(c) + "*";
}

std::string ProductText(std::int32_t c1, const std::string& s1, std::int32_t c2,
                        const std::string& s2) {
    std::string text;
    // A first coefficient of 0 drops its term and the joining "+": 0 and 2 give "2*LO", while 1
    // and -2 give "RF-2*LO".
    if (c1 > 0)
        text = reference::CoefPrefix(c1) + s1;
    if (c2 == 0)
        return text;
    if (c2 > 0 && !text.empty())
        text += "+";
    return text + reference::CoefPrefix(c2) + s2;
}

TBadFreqInfos BuildReport(const TSpurs& spurs, const TBands& bands, double ifMHz, bool showAll,
                          bool sortByOrder) {
    TBadFreqInfos rows;
    // These values describe the last row opened, not the last spur seen; skipped spurs leave them
    // alone.
    double previousFreq = 0.0;
    bool previousRX = false;
    bool previousTX = false;
    std::int32_t repeatCount = 0;
    std::int32_t group = 0;
    std::int32_t previousBand = -1;
    for (const TSpur& s : spurs) {
        // Without showAll, consecutive spurs at one frequency open at most two rows, the second
        // only if its receive or transmit flag differs.
        const bool opensRow = showAll || s.FreqLo > previousFreq ||
                              (repeatCount < 2 && (s.IsRX != previousRX || s.IsTX != previousTX));
        if (!opensRow) {
            // previousRX is true only after a row was pushed, so rows.back() exists when it is
            // reached. Two further receive spurs at the frequency of an order 3 row still give
            // just "3+".
            if (!showAll && s.FreqLo == previousFreq && s.IsRX && previousRX &&
                !rows.back().PlusAdded) {
                rows.back().OrderText += "+";
                rows.back().PlusAdded = true;
            }
            continue;
        }
        TBadFreqInfo row;
        row.Band = s.Band;
        row.BandName = bands[static_cast<std::size_t>(s.Band)].Name;
        row.FreqLo = s.FreqLo;
        row.Order = s.Order;
        row.OrderText = std::to_string(s.Order);
        row.PlusAdded = false;
        if (s.Band != previousBand) {
            // -1 means no row yet, so the first band keeps group 0 and each later change of band
            // flips it.
            if (previousBand != -1)
                group = 1 - group;
            previousBand = s.Band;
        }
        row.Shade = (s.IsRX && !s.IsTX) ? 2 * group : 2 * group + 1;
        FillRow(row, s, ifMHz);
        rows.push_back(row);
        // This has to come before previousFreq is overwritten, or every row would look like a
        // repeat.
        repeatCount = s.FreqLo == previousFreq ? repeatCount + 1 : 1;
        previousFreq = s.FreqLo;
        previousRX = s.IsRX;
        previousTX = s.IsTX;
    }
    if (sortByOrder)
        SortByOrder(rows);
    return rows;
}

} // namespace tarnwick::reference
