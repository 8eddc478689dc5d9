#include "render/ChartAnnotation.h"

#include "render/ChartLegend.h"
#include "render/ChartStyle.h"
#include "render/FormFont.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarnwick {

namespace {

constexpr int AnnotationFontPixelSize = 13;
constexpr int LineHeight = 18; // one line of annotation text
constexpr int TickLength = 5;
constexpr int MinTickSpacing = 80; // pixels between scale labels at least
constexpr int SwatchSize = 12;
constexpr int SwatchGap = 4; // between a swatch and its text
constexpr int EntryGap = 14; // between legend entries
// Scale with its labels, the line saying what it counts, a blank half line.
constexpr int LegendTop = 2 * LineHeight + LineHeight / 2;

struct TPlacedEntry {
    TLegendEntry Entry;
    int Left;
    int Line;
};

// The legend of an annotated picture: the level steps with a mixer table, else the order
// shades up to the orders the header names.
std::vector<TLegendEntry> LegendOf(const TChartPicture& picture) {
    const TChartHeader& header = picture.Header.value();
    return ChartLegend(picture.View, picture.Mixer.has_value(), header.MaxOrderRX,
                       header.MaxOrderTX, !picture.Birdies.empty());
}

// Legend entries flow left to right and wrap at the width.
std::vector<TPlacedEntry> PlaceLegend(const TChartPicture& picture, int width) {
    const QFontMetrics metrics(ChartAnnotationFont());
    std::vector<TPlacedEntry> placed;
    int left = ChartTextMargin;
    int line = 0;
    for (TLegendEntry& entry : LegendOf(picture)) {
        const int entryWidth = SwatchSize + SwatchGap + metrics.horizontalAdvance(entry.Text);
        if (left > ChartTextMargin && left + entryWidth > width) {
            left = ChartTextMargin;
            ++line;
        }
        placed.push_back({std::move(entry), left, line});
        left += entryWidth + EntryGap;
    }
    return placed;
}

// The smallest of 1, 2 or 5 times a power of ten that is at least the given kHz (> 0).
double NiceStep(double atLeast) {
    const double power = std::pow(10.0, std::floor(std::log10(atLeast)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= atLeast)
            return factor * power;
    }
    return 10 * power;
}

QString GapText(const TChartHeader& header) {
    switch (header.GapMode) {
    case gmPercent:
        return header.Gap + QStringLiteral(" %");
    case gmKHz:
        return header.Gap + QStringLiteral(" kHz");
    default:
        return header.Gap;
    }
}

QString ViewText(TSpurView view) {
    switch (view) {
    case TSpurView::svRX:
        return QStringLiteral("RX");
    case TSpurView::svTX:
        return QStringLiteral("TX");
    default:
        return QStringLiteral("RX+TX");
    }
}

// As the Scan IF window's Weight by buttons name it; every weighting is named here.
QString WeightingText(TWeighting weighting) {
    switch (weighting) {
    case TWeighting::wtOrder:
        break;
    case TWeighting::wtCount:
        return QStringLiteral("Count");
    case TWeighting::wtLevel:
        return QStringLiteral("Level");
    case TWeighting::wtPoles:
        return QStringLiteral("Filter poles");
    case TWeighting::wtShortfall:
        return QStringLiteral("Shortfall");
    }
    return QStringLiteral("Order");
}

QString IFText(const TChartHeader& header) {
    if (!header.IFRange)
        return header.IFKHz;
    return QStringLiteral("%1 ... %2").arg(header.IFRange->first).arg(header.IFRange->second);
}

// "400 ... 500 kHz", "455 kHz" for one, or for IF2s that are not every kHz between "455 ... 10700
// kHz (2 values)".
QString SecondIFText(const TSecondIFSpan& span) {
    if (span.Count == 1 && span.First == span.Last)
        return QStringLiteral("%1 kHz").arg(span.First);
    QString text = QStringLiteral("%1 ... %2 kHz").arg(span.First).arg(span.Last);
    if (span.Count != std::int64_t{span.Last} - span.First + 1)
        text += QStringLiteral(" (%1 values)").arg(span.Count);
    return text;
}

QString OrdersText(const TChartHeader& header) {
    QString text =
        QStringLiteral("Orders: RX %1, TX %2").arg(header.MaxOrderRX).arg(header.MaxOrderTX);
    if (header.SecondIFs)
        text += QStringLiteral(", RX2 %1").arg(header.SecondIFs->MaxOrderRX2);
    return text;
}

// The header's parts in their order: map, band (a filter graph's), IF, IF2 (a pairs map's),
// orders, view, weighting (a landscape's and a pairs map's), targets (a filter graph's), gap.
QStringList HeaderParts(const QString& mapText, const TChartHeader& header, TSpurView view) {
    QStringList parts{QStringLiteral("Map: ") + mapText};
    if (header.Band)
        parts << QStringLiteral("Band: ") + *header.Band;
    parts << QStringLiteral("IF: ") + IFText(header) + QStringLiteral(" kHz");
    if (header.SecondIFs)
        parts << QStringLiteral("IF2: ") + SecondIFText(*header.SecondIFs);
    parts << OrdersText(header) << QStringLiteral("View: ") + ViewText(view);
    if (header.Weighting)
        parts << QStringLiteral("Weight by: ") + WeightingText(*header.Weighting);
    if (header.Targets)
        parts << QStringLiteral("Targets: ") + TargetsText(*header.Targets, '.');
    parts << QStringLiteral("Gap: ") + GapText(header);
    return parts;
}

const QString PartGap = QStringLiteral("   ");

// A line along the drawing area with a tick and a label every step, and what it counts.
void PaintScale(QPainter& painter, const TChartValues& values, int top, int width) {
    const int left = ChartColumn0Width + 1; // the drawing area's first pixel, as in each row
    const int areaWidth = width - left;
    const QFontMetrics metrics(painter.font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(ChartTextMargin, top + LineHeight, width, LineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("kHz from each band's lower edge"));
    if (values.ChartSpan <= 0 || areaWidth < 1)
        return;
    painter.drawLine(left, top, width - 1, top);
    // The rows' own mapping: every FMin at left + k * ChartLeadIn, halves to even.
    const double k = static_cast<double>(areaWidth) / values.ChartSpan;
    const double step = NiceStep(MinTickSpacing / k);
    const double last = static_cast<double>(values.ChartSpan) - values.ChartLeadIn;
    for (double kHz = std::ceil(-values.ChartLeadIn / step) * step; kHz <= last; kHz += step) {
        const int x = left + static_cast<int>(std::nearbyint(k * (values.ChartLeadIn + kHz)));
        painter.drawLine(x, top, x, top + TickLength);
        const QString label = QString::number(std::llround(kHz));
        const int labelWidth = metrics.horizontalAdvance(label);
        const int labelLeft =
            std::clamp(x - labelWidth / 2, left, std::max(left, width - labelWidth));
        painter.drawText(QRect(labelLeft, top + TickLength, labelWidth, LineHeight - TickLength),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
    }
}

} // namespace

QString TargetsText(const TTargets& targets, char separator) {
    const auto number = [separator](double value) {
        return QString::number(value, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(separator));
    };
    return QStringLiteral("rejection %1 dB, emission limit %2 dBc, wanted level %3 dBm")
        .arg(number(targets.Rejection), number(targets.EmissionLimit), number(targets.WantedLevel));
}

QString ChartHeaderText(const TChartHeader& header, TSpurView view) {
    return HeaderParts(header.MapName.isEmpty() ? QStringLiteral("(built-in plan)")
                                                : header.MapName,
                       header, view)
        .join(PartGap);
}

QString FittedChartHeaderText(const TChartHeader& header, TSpurView view,
                              const QFontMetrics& metrics, int width) {
    const QString mapText =
        header.MapName.isEmpty() ? QStringLiteral("(built-in plan)") : header.MapName;
    QStringList parts = HeaderParts(mapText, header, view);
    const auto fits = [&](const QStringList& shown) {
        return metrics.horizontalAdvance(shown.join(PartGap)) <= width;
    };
    // Everything between the map and the gap, from the last.
    while (parts.size() > 2) {
        if (fits(parts))
            return parts.join(PartGap);
        parts.removeAt(parts.size() - 2);
    }
    const int excess = metrics.horizontalAdvance(parts.join(PartGap)) - width;
    if (excess > 0 && !header.MapName.isEmpty()) {
        const int nameWidth = std::max(0, metrics.horizontalAdvance(header.MapName) - excess);
        QString name = metrics.elidedText(header.MapName, Qt::ElideMiddle, nameWidth);
        if (name.isEmpty())
            name = QStringLiteral("\u2026");
        parts.front() = QStringLiteral("Map: ") + name;
    }
    if (fits(parts))
        return parts.join(PartGap);
    return metrics.elidedText(parts.join(PartGap), Qt::ElideRight, width);
}

QFont ChartAnnotationFont() {
    return FormFont(AnnotationFontPixelSize);
}

int ChartFooterHeight(const TChartPicture& picture, int width) {
    const std::vector<TPlacedEntry> placed = PlaceLegend(picture, width);
    const int lines = placed.empty() ? 0 : placed.back().Line + 1;
    return LegendTop + lines * LineHeight;
}

void PaintChartHeader(QPainter& painter, const TChartHeader& header, TSpurView view, int width) {
    painter.save();
    painter.setFont(ChartAnnotationFont());
    painter.setPen(Qt::black);
    const int textWidth = std::max(0, width - 2 * ChartTextMargin);
    painter.drawText(QRect(ChartTextMargin, 0, textWidth, ChartHeaderHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     FittedChartHeaderText(header, view, QFontMetrics(painter.font()), textWidth));
    painter.restore();
}

void PaintChartFooter(QPainter& painter, const TChartPicture& picture, int top, int width) {
    painter.save();
    painter.setFont(ChartAnnotationFont());
    PaintScale(painter, picture.Values, top, width);
    for (const TPlacedEntry& placed : PlaceLegend(picture, width)) {
        const int lineTop = top + LegendTop + placed.Line * LineHeight;
        const QRect swatch(placed.Left, lineTop + (LineHeight - SwatchSize) / 2, SwatchSize,
                           SwatchSize);
        painter.fillRect(swatch, ChartColor(placed.Entry.Color));
        painter.setPen(Qt::black);
        painter.drawText(QRect(swatch.right() + 1 + SwatchGap, lineTop, width, LineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, placed.Entry.Text);
    }
    painter.restore();
}

} // namespace tarnwick
