/*
 * Puts together the text of the graph's tip as a list of lines. SideLines runs once for receive
 * and once for transmit, asking RequiredMaskSetting for the mask over the pointer's stretch and
 * turning the entries it names into lines. FilterTipText gives up when neither side nor the band
 * has anything to tell; otherwise it heads the lines with a frequency and the band filter's
 * rejection.
 */
#include "FilterTip.h"

#include "TResponseListModel.h"
#include "engine/NumberFormat.h"
#include "workset/RequirementsJob.h"

#include <QStringList>

#include <cmath>

namespace tarnwick {

namespace {

QString Fixed(double value, int decimals, char separator) {
    return QString::fromStdString(FormatFixed(value, decimals, separator));
}

// The lines of one side: what its mask asks there, then the entries that set it.
QStringList SideLines(const TFilterRequirements& requirements, const TBands& bands,
                      std::int32_t band, bool rx, double lo, double hi, char separator) {
    const TMaskSetting setting = RequiredMaskSetting(requirements, bands, band, rx, lo, hi);
    if (setting.Entries.empty())
        return {};
    QStringList lines{QStringLiteral("%1 mask %2 dB")
                          .arg(rx ? QStringLiteral("RX") : QStringLiteral("TX"),
                               Fixed(setting.Required, 1, separator))};
    for (const std::size_t index : setting.Entries) {
        const TResponse* entry = &requirements.Entries[index];
        const QString kind = QString::fromLatin1(KindText(entry->Kind));
        QString margin;
        // An entry without a margin gets no ending at all, even when its BeyondData is set.
        if (entry->Margin)
            margin = QStringLiteral("   margin %1 dB").arg(Fixed(*entry->Margin, 1, separator));
        if (entry->Margin && entry->BeyondData)
            margin += QStringLiteral(", beyond the filter's data");
        lines << QStringLiteral("   %1%2   %3 MHz%4")
                     .arg(kind.isEmpty() ? QString() : kind + QStringLiteral("   "),
                          QString::fromStdString(ResponseProduct(*entry)),
                          ResponseRangeText(*entry, separator), margin);
    }
    return lines;
}

} // namespace

QString FilterTipText(const TFilterRequirements& requirements, const TBands& bands,
                      std::int32_t band, double lo, double hi, char separator) {
    // A band index outside the plan throws here, a negative one too, as the cast makes it huge.
    const TBand& shown = bands.at(static_cast<std::size_t>(band));
    const QStringList rx = SideLines(requirements, bands, band, true, lo, hi, separator);
    const QStringList tx = SideLines(requirements, bands, band, false, lo, hi, separator);
    // This test has to come before the frequency line is added, which would keep the tip from ever
    // being empty.
    if (rx.isEmpty() && tx.isEmpty() && !shown.Filter)
        return {};
    // The geometric mean lies at equal ratios from both ends: 4 and 9 MHz give 6.000 MHz. The
    // filter is evaluated at this one frequency, while the mask lines cover all of lo to hi.
    const double at = std::sqrt(lo * hi);
    QStringList lines{Fixed(at, 3, separator) + QStringLiteral(" MHz")};
    if (shown.Filter) {
        const TFilterRejection filter(*shown.Filter, shown.FMin, shown.FMax);
        const TRangeRejection there = filter.OverRange(at, at);
        lines << QStringLiteral("Band filter rejection %1 dB%2")
                     .arg(Fixed(there.Rejection, 1, separator),
                          there.BeyondData ? QStringLiteral(", beyond the filter's data")
                                           : QString());
    }
    return (lines + rx + tx).join(QLatin1Char('\n'));
}

} // namespace tarnwick
