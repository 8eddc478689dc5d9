/*
 * Turns a spur list into the text rows of the report. Both BuildReport overloads go through
 * BuildRows, which walks the list once, folds repeated frequencies and hands each entry that opens
 * a row to RowBuilder. Folding compares an entry only with the last row opened, so the list must
 * arrive ordered by FreqLo. The optional sorts run on finished rows and recompute the colour
 * group, keeping the transmit bit of Shade; any level must therefore be filled in before them.
 */
#include "engine/SpurReport.h"

#include "engine/Extended.h"
#include "engine/NumberFormat.h"
#include "engine/SpurLevel.h"

#include <algorithm>
#include <utility>

namespace tarnwick {

// A coefficient of 0 would give "0*"; ProductText tests for 0 or less before it asks for a prefix.
std::string CoefPrefix(std::int32_t c) {
    if (c == 1)
        return "";
    if (c == -1)
        return "-";
    return std::to_string(c) + "*";
}

// For example (2, "RF", -1, "LO") gives "2*RF-LO" and (0, "RF", 3, "LO") gives "3*LO". Since a
// negative first term is dropped, callers must put the positive term first.
std::string ProductText(std::int32_t c1, const std::string& s1, std::int32_t c2,
                        const std::string& s2) {
    std::string text;
    if (c1 > 0)
        text = CoefPrefix(c1) + s1;
    if (c2 == 0)
        return text;
    // A negative c2 brings its own minus sign from CoefPrefix, so only a positive one needs a
    // joining sign, and only when a first term stands before it.
    if (c2 > 0 && !text.empty())
        text += "+";
    text += CoefPrefix(c2) + s2;
    return text;
}

namespace {

// Builds the rows of one spur; the caller owns the folding and colour-group state.
class RowBuilder {
  public:
    RowBuilder(const TBands& bands, double ifMHz, char separator)
        : Bands(bands), IFMHz(ifMHz), Separator(separator) {}

    TBadFreqInfo Build(const TSpur& s, std::int32_t group) const {
        TBadFreqInfo row;
        row.Band = s.Band;
        // at() throws on an index outside the plan, a negative one included, since the cast makes
        // it huge.
        row.BandName = Bands.at(static_cast<std::size_t>(s.Band)).Name;
        row.FreqLo = s.FreqLo;
        row.Order = s.Order;
        row.OrderText = std::to_string(s.Order);
        const std::int32_t m = s.HarmSig;
        const std::int32_t n = s.HarmLO;
        const std::string rf = Fmt(s.FreqLo);
        if (s.IsRX && !s.IsTX) {
            row.Shade = 2 * group;
            row.Mode = "RX";
            row.SpurFreq = rf;
            const std::string lo = Fmt(LOFrequency(s.Transform, s.FreqLo, IFMHz));
            row.LOFreq = lo;
            // With a negative m the LO term leads, or ProductText would drop the RF: m = -1, n = 2
            // reads "2*LO-RF". Details puts the numbers in the same order.
            row.Product = m < 0 ? ProductText(n, "LO", m, "RF") : ProductText(m, "RF", n, "LO");
            row.Details = m < 0 ? ProductText(n, lo, m, rf) : ProductText(m, rf, n, lo);
            return row;
        }
        // The odd shade also goes to entries that are both receive and transmit.
        row.Shade = 2 * group + 1;
        row.Mode = s.IsRX ? "RX/TX" : "TX";
        // A product without an LO term does not move as the LO sweeps, so its two ends coincide
        // and a single frequency is shown.
        row.SpurFreq = s.FreqHi > s.FreqLo ? rf + "..." + Fmt(s.FreqHi) : rf;
        // With n = 0 the LO does not enter the product. The test also keeps LOFor from dividing by
        // zero.
        row.LOFreq = n != 0 ? LORange(s) : "any";
        if (s.IsRX) {
            row.Product = m < 0 ? ProductText(n, "LO", m, "RF") : ProductText(m, "RF", n, "LO");
            row.Details = RxTxDetails(s, rf);
        } else {
            // The LO varies over a transmit range, so only the IF is replaced by its number and
            // "LO" stays a name.
            const std::string ifText = Fmt(IFMHz);
            row.Product = m < 0 ? ProductText(n, "LO", m, "IF") : ProductText(m, "IF", n, "LO");
            row.Details = m < 0 ? ProductText(n, "LO", m, ifText) : ProductText(m, ifText, n, "LO");
        }
        return row;
    }

  private:
    std::string Fmt(double v) const { return FormatMHz(v, Separator); }

    // LO (MHz) at which the product m*IF + n*LO lands on the given frequency.
    double LOFor(const TSpur& s, double freq) const {
        // With m = -1, n = 2, IF = 9 and freq = 14 this is (14 + 9) / 2 = 11.5. HarmLO must not be
        // 0.
        return StoreDouble((Ext(freq) - s.HarmSig * Ext(IFMHz)) / s.HarmLO);
    }

    std::string LORange(const TSpur& s) const {
        double l1 = LOFor(s, s.FreqLo);
        double l2 = LOFor(s, s.FreqHi);
        // With a negative HarmLO the LO falls as the product rises, so the ends come out reversed.
        if (l1 > l2)
            std::swap(l1, l2);
        return Fmt(l1) + "..." + Fmt(l2);
    }

    // A transmit product of the IF fundamental read as a receive response: RF is the lower end
    // of the listed range and LO the one that puts the product there, so that the numbers
    // evaluate to the IF just as a receive row's do.
    std::string RxTxDetails(const TSpur& s, const std::string& rf) const {
        // Without an LO term there is no LO to solve for, and the response is the frequency
        // itself.
        if (s.HarmLO == 0)
            return rf;
        const std::string lo = Fmt(LOFor(s, s.FreqLo));
        return s.HarmSig < 0 ? ProductText(s.HarmLO, lo, s.HarmSig, rf)
                             : ProductText(s.HarmSig, rf, s.HarmLO, lo);
    }

    const TBands& Bands;
    double IFMHz;
    char Separator;
};

// Rows equal in order and frequency keep their list order because the sort is stable.
void SortByOrder(TBadFreqInfos& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const TBadFreqInfo& a, const TBadFreqInfo& b) {
        if (a.Order != b.Order)
            return a.Order < b.Order;
        return a.FreqLo < b.FreqLo;
    });
    // Orders start at 1, so the first row already flips the group: orders 2, 2, 3 get groups 1, 1,
    // 0.
    std::int32_t group = 0;
    std::int32_t previousOrder = 0;
    for (TBadFreqInfo& row : rows) {
        if (row.Order != previousOrder) {
            previousOrder = row.Order;
            group ^= 1;
        }
        // The remainder keeps the receive or transmit bit, while the band-based group from
        // BuildRows is replaced.
        row.Shade = row.Shade % 2 + 2 * group;
    }
}

// Strongest first, then by frequency; the colour flips at each change of level.
void SortByLevel(TBadFreqInfos& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const TBadFreqInfo& a, const TBadFreqInfo& b) {
        if (a.Level != b.Level)
            return a.Level > b.Level;
        return a.FreqLo < b.FreqLo;
    });
    std::int32_t group = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Levels are compared exactly, so rows share a colour only when their levels are the same
        // double. The first row has no predecessor and stays in group 0.
        if (i > 0 && rows[i].Level != rows[i - 1].Level)
            group ^= 1;
        rows[i].Shade = rows[i].Shade % 2 + 2 * group;
    }
}

// The rows in frequency order; levelOf gives each new row's level text, or nothing.
template <typename LevelOf>
TBadFreqInfos BuildRows(const TSpurs& spurs, const TBands& bands, double ifMHz, bool showAll,
                        char separator, LevelOf levelOf) {
    const RowBuilder builder(bands, ifMHz, separator);
    TBadFreqInfos rows;
    // These hold the last row opened, not the last entry seen. An entry at frequency 0 can still
    // open the first row, because its flags differ from the two false values here.
    double previousFreq = 0.0;
    bool previousRX = false;
    bool previousTX = false;
    int repeats = 0;
    std::int32_t group = 0;
    std::int32_t previousBand = -1;
    for (const TSpur& s : spurs) {
        const bool flagsDiffer = s.IsRX != previousRX || s.IsTX != previousTX;
        // One frequency gets at most two rows when folding, the second only if its flags differ
        // from the first. RX, TX, RX at one frequency gives two rows, and the third entry is
        // folded.
        const bool opensRow = showAll || s.FreqLo > previousFreq || (repeats < 2 && flagsDiffer);
        if (!opensRow) {
            // Folds a repeated receive entry into the row above, marking it once with "+".
            if (!showAll && !rows.empty() && s.FreqLo == previousFreq && s.IsRX && previousRX &&
                !rows.back().PlusAdded) {
                rows.back().OrderText += "+";
                rows.back().PlusAdded = true;
            }
            continue;
        }
        // The colour flips at each change of band between opened rows. Folded entries never get
        // here, so they cannot flip it; -1 leaves the first band in group 0.
        if (s.Band != previousBand) {
            if (previousBand != -1)
                group ^= 1;
            previousBand = s.Band;
        }
        rows.push_back(builder.Build(s, group));
        levelOf(s, rows.back());
        // Counts the rows opened at this frequency, which the limit of two above relies on.
        repeats = s.FreqLo == previousFreq ? repeats + 1 : 1;
        previousFreq = s.FreqLo;
        previousRX = s.IsRX;
        previousTX = s.IsTX;
    }
    return rows;
}

} // namespace

TBadFreqInfos BuildReport(const TSpurs& spurs, const TBands& bands, double ifMHz, bool showAll,
                          bool sortByOrder, char separator) {
    TBadFreqInfos rows =
        BuildRows(spurs, bands, ifMHz, showAll, separator, [](const TSpur&, TBadFreqInfo&) {});
    if (sortByOrder)
        SortByOrder(rows);
    return rows;
}

TBadFreqInfos BuildReport(const TSpurs& spurs, const TBands& bands, double ifMHz, bool showAll,
                          TReportSort sort, const TMixer* mixer, char separator) {
    // Without a table no row has a level to sort by, so every choice but rsOrder keeps the list
    // order.
    if (!mixer)
        return BuildReport(spurs, bands, ifMHz, showAll, sort == TReportSort::rsOrder, separator);
    TBadFreqInfos rows =
        BuildRows(spurs, bands, ifMHz, showAll, separator,
                  [mixer](const TSpur& s, TBadFreqInfo& row) { row.Level = SpurLevel(*mixer, s); });
    if (sort == TReportSort::rsOrder)
        SortByOrder(rows);
    else if (sort == TReportSort::rsLevel)
        SortByLevel(rows);
    return rows;
}

// Shades 0 and 1 are the receive and transmit colours of group 0; 2 and 3 are those of group 1.
std::int32_t ShadeColor(std::int32_t shade) {
    const bool transmit = shade % 2 != 0;
    if (shade < 2)
        return transmit ? 15456085 : 14140225;
    return transmit ? 9892040 : 8576180;
}

} // namespace tarnwick
