#include "Unit1.h"

#include "TListView.h"

#include <QScopeGuard>

#include <algorithm>
#include <limits>

namespace tarnwick {

namespace {

// a - b for guard widths, kept within the 32-bit range the chart values have.
std::int32_t Width(std::int32_t a, std::int32_t b) {
    const std::int64_t width = std::int64_t{a} - b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        width, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

void TForm1::FillBandChart() {
    ChartSpan = 0;
    ChartLeadIn = 0;
    for (const TBand& band : Bands) {
        if (!band.Selected || !band.Feasible)
            continue;
        ChartSpan = std::max(ChartSpan, Width(band.GuardMax, band.GuardMin));
        ChartLeadIn = std::max(ChartLeadIn, Width(band.FMin, band.GuardMin));
    }

    ListView3->setUpdatesEnabled(false);
    const auto resume = qScopeGuard([this] { ListView3->setUpdatesEnabled(true); });
    ListView3->Clear();
    for (int i = 0; i < static_cast<int>(Bands.size()); ++i) {
        const TBand& band = Bands[static_cast<std::size_t>(i)];
        if (band.Selected && band.Feasible)
            ListView3->AddRow(QString::fromStdString(band.Name), {QString()}, i);
    }
}

} // namespace tarnwick
