#include "MainWindow.h"

#include "TChartListModel.h"
#include "render/ChartScene.h"

#include <QAction>
#include <QFileInfo>

namespace tarnwick {

void TForm1::FillBandChart() {
    PaintErrors.Reset();
    // The second stage's birdies of the same plan; a chain that does not work has none.
    ChartBirdies.clear();
    if (Work.SecondStage()) {
        try {
            ChartBirdies = Work.Birdies();
        } catch (const TError&) {
            ChartBirdies.clear();
        }
    }
    BirdieLegend1->setVisible(Work.SecondStage().has_value());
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
