#include "Unit1.h"

#include "BandChart.h"
#include "TChartListModel.h"

namespace tarnwick {

void TForm1::FillBandChart() {
    const TChartValues values = ChartValues(Bands);
    ChartSpan = values.ChartSpan;
    ChartLeadIn = values.ChartLeadIn;
    ChartListModel->SetRows(Bands, ChartRows(Bands));
}

} // namespace tarnwick
