/*
 * Rebuilds the band chart's data from Bands: first the span and lead-in, then the rows, then a
 * header that copies the settings as they stand and the map's file name without its folder.
 */
#include "Unit1.h"

#include "BandChart.h"
#include "TChartListModel.h"
#include "TEdit.h"
#include "TUpDown.h"

#include <QComboBox>
#include <QFileInfo>

namespace tarnwick {

void TForm1::FillBandChart() {
    PaintErrors.Reset();
    const TChartValues values = ChartValues(Bands);
    ChartSpan = values.ChartSpan;
    ChartLeadIn = values.ChartLeadIn;
    ChartListModel->SetRows(Bands, ChartRows(Bands));
    ChartHeader = {QFileInfo(MapFileName).fileName(),
                   Edit1->text(),
                   UpDown1->Position(),
                   UpDown2->Position(),
                   Edit3->text(),
                   ComboBox1->currentIndex()};
}

} // namespace tarnwick
