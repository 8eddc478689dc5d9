#include "FilterSummary.h"

#include "engine/NumberFormat.h"
#include "engine/TextConvert.h"
#include "render/ChartAnnotation.h"

namespace tarnwick {

namespace {

QString Product(const std::vector<TResponse>& entries, std::size_t entry) {
    return QString::fromStdString(ResponseProduct(entries.at(entry)));
}

// "RX filter: 5 poles (RF-LO=IF)": the figure and the entry that sets it.
QString SideText(const char* side, const TSidePoles& poles, const std::vector<TResponse>& entries) {
    QString figure = QStringLiteral("no figure");
    if (poles.InBand)
        figure = QStringLiteral("in band");
    else if (poles.Poles)
        figure = *poles.Poles > 0 ? QString::fromStdString(CountText(*poles.Poles, "pole"))
                                  : QStringLiteral("none needed");
    if (poles.Worst)
        figure += QStringLiteral(" (%1)").arg(Product(entries, *poles.Worst));
    return QStringLiteral("%1 filter: %2").arg(QLatin1String(side), figure);
}

// "Band filter: met, worst margin 2.0 dB (LO)", "Band filter: worst margin -3.5 dB (...)",
// "Band filter: misses band, worst margin ...", or "Band filter: met" when nothing needs
// rejection; "(LO, beyond the filter's data)" when the worst margin is taken beyond a curve's
// data.
QString VerdictText(const TFilterVerdict& verdict, const std::vector<TResponse>& entries,
                    char separator) {
    QString text = QStringLiteral("Band filter: ");
    const bool named = verdict.Met || verdict.MissesBand;
    if (named)
        text += QString::fromLatin1(tarnwick::VerdictText(verdict));
    if (!verdict.WorstMargin)
        return text;
    if (named)
        text += QStringLiteral(", ");
    text += QStringLiteral("worst margin %1 dB")
                .arg(QString::fromStdString(FormatFixed(*verdict.WorstMargin, 1, separator)));
    if (verdict.Worst) {
        // A margin worked out from a loss held flat past the curve's end is no measured figure.
        const bool beyond = entries.at(*verdict.Worst).BeyondData;
        text += QStringLiteral(" (%1%2)").arg(Product(entries, *verdict.Worst),
                                              beyond ? QStringLiteral(", beyond the filter's data")
                                                     : QString());
    }
    return text;
}

} // namespace

QString FilterSummaryText(const TBandFilterNeeds& needs, const std::vector<TResponse>& entries,
                          char separator) {
    const QString gap = QStringLiteral("    ");
    QString text = SideText("RX", needs.Rx, entries) + gap + SideText("TX", needs.Tx, entries);
    if (needs.Verdict)
        text += gap + VerdictText(*needs.Verdict, entries, separator);
    if (needs.PassbandLoss) {
        const auto dB = [separator](double value) {
            return QString::fromStdString(FormatFixed(value, 1, separator));
        };
        text += gap + QStringLiteral("Passband loss %1..%2 dB")
                          .arg(dB(needs.PassbandLoss->Least), dB(needs.PassbandLoss->Greatest));
    }
    return text;
}

QString FilterTitleText(const QString& band, std::int32_t ifKHz, const TTargets& targets,
                        char separator) {
    return QStringLiteral("Band %1   IF %2 kHz   Targets: %3")
        .arg(band, QString::number(ifKHz), TargetsText(targets, separator));
}

} // namespace tarnwick
