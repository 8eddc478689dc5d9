#include "MainWindow.h"

#include "TChartListModel.h"
#include "render/ChartScene.h"

#include <QFileInfo>

namespace tarnwick {

void TForm1::FillBandChart() {
    PaintErrors.Reset();
    ChartListModel->SetRows(Work.Bands(), ChartRowsOf(Work.Bands()));
    const TWorkSettings& settings = ShownCalculation->Settings;
    ChartHeader = {QFileInfo(MapFileName()).fileName(),
                   QString::number(settings.IFKHz),
                   settings.MaxOrderRX,
                   settings.MaxOrderTX,
                   QString::number(settings.Gap),
                   settings.GapMode};
}

} // namespace tarnwick
