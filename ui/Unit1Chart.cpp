#include "Unit1.h"

#include "BandChart.h"
#include "TListView.h"

#include <QScopeGuard>

namespace tarnwick {

void TForm1::FillBandChart() {
    PaintErrors.Reset();
    const TChartValues values = ChartValues(Bands);
    ChartSpan = values.ChartSpan;
    ChartLeadIn = values.ChartLeadIn;

    ListView3->setUpdatesEnabled(false);
    const auto resume = qScopeGuard([this] { ListView3->setUpdatesEnabled(true); });
    ListView3->Clear();
    for (const std::int32_t i : ChartRows(Bands))
        ListView3->AddRow(QString::fromStdString(Bands[static_cast<std::size_t>(i)].Name),
                          {QString()}, i);
}

} // namespace tarnwick
