#include "Unit1.h"

#include "BandChart.h"
#include "TChartListModel.h"

namespace tarnwick {

void TForm1::FillBandChart() {
    PaintErrors.Reset();
    const TChartValues values = ChartValues(Bands);
    ChartSpan = values.ChartSpan;
    ChartLeadIn = values.ChartLeadIn;
    ChartListModel->SetRows(Bands, ChartRows(Bands));
}

} // namespace tarnwick
