/*
 * Sets up the chart list's painting, tips, popup menu and image export. The delegate calls back
 * for a row's drawing and for its tip, and both build a TChartScene from the same sources, so the
 * tip speaks of what is painted. Drawing, tip and export need a result in ShownCalculation and
 * return early without one. ChartBirdies and ChartHeader must be filled beforehand.
 */
#include "MainWindow.h"

#include "DecimalSeparator.h"
#include "TChartDelegate.h"
#include "TVirtualListView.h"
#include "render/ChartImage.h"
#include "render/ChartLegend.h"
#include "render/ChartScene.h"
#include "render/ChartStyle.h"
#include "render/PaintChartRow.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QPixmap>

namespace tarnwick {

namespace {

// The row's rectangle across all columns, in the viewport's coordinates.
TChartRect RowBounds(const TVirtualListView& list, int row) {
    const int last = list.model()->columnCount() - 1;
    const int top = list.rowViewportPosition(row);
    // The right edge is the last column's left plus its width: a column at 80 that is 500 wide
    // gives 580. Positions follow scrolling, so the left edge can be negative.
    return {list.columnViewportPosition(0), top,
            list.columnViewportPosition(last) + list.columnWidth(last), top + list.rowHeight(row)};
}

} // namespace

void TForm1::CreateBandChartView() {
    // Rows as high as the exported chart's, which the font's 19 px fit.
    ListView3->verticalHeader()->setDefaultSectionSize(ChartRowHeight);

    // setItemDelegate takes no ownership, so the list is handed over here as the parent.
    auto* delegate = new TChartDelegate(ListView3);
    delegate->OnAdvancedCustomDrawSubItem = [this](QPainter& painter, int row) {
        // Qt does not support exceptions passing through its event handling; drawing goes through
        // PaintErrors, the tip through RunGuarded.
        PaintErrors.Run([&] { ListView3AdvancedCustomDrawSubItem(painter, row); });
    };
    delegate->OnInfoTip = [this](int row, QString& infoTip, const QPoint& pointer) {
        RunGuarded(Dialogs, this, [&] { ListView3InfoTip(row, infoTip, pointer); });
    };
    ListView3->setItemDelegate(delegate);

    PopupMenu3 = new QMenu(this);
    Savechartimage1 = PopupMenu3->addAction(QStringLiteral("Save chart image ..."));
    SaveDialog3 = {TFileDialog::TKind::Save,
                   QStringLiteral("Save chart image"),
                   QStringLiteral("PNG image (*.png);;SVG image (*.svg)"),
                   QStringLiteral("png"),
                   {}};
    ListView3->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView3, &QWidget::customContextMenuRequested, this, Guard(&TForm1::ShowPopupMenu3));
    connect(Savechartimage1, &QAction::triggered, this, Guard(&TForm1::Savechartimage1Click));
    CreateLevelLegend();
    // The birdies' colour, shown with a second stage.
    const TLegendEntry birdie = BirdieLegend();
    QPixmap swatch(12, 12);
    swatch.fill(ChartColor(birdie.Color));
    BirdieLegend1 = PopupMenu3->addAction(QIcon(swatch), birdie.Text);
    BirdieLegend1->setVisible(false);
}

void TForm1::ListView3AdvancedCustomDrawSubItem(QPainter& painter, int row) {
    if (!ShownCalculation)
        return;
    const TChartScene scene{Work.Bands(),    ShownCalculation->Spurs, ShownCalculation->Chart,
                            Document.View(), Work.MixerInUse(),       ChartBirdies};
    // Bounds and column width are read at each paint, so scrolling and resizing need no stored
    // geometry.
    PaintChartRow(painter, RowShapesIn(scene, RowBounds(*ListView3, row), ListView3->columnWidth(0),
                                       ListView3->Data(row)));
}

void TForm1::ListView3InfoTip(int row, QString& infoTip, const QPoint& pointer) {
    // On this early return infoTip keeps the caller's text.
    if (row < 0 || !ShownCalculation)
        return;
    const TChartScene scene{Work.Bands(),    ShownCalculation->Spurs, ShownCalculation->Chart,
                            Document.View(), Work.MixerInUse(),       ChartBirdies};
    // infoTip goes in as the present text and is replaced by the result; the pointer has to be in
    // viewport coordinates, as RowBounds is.
    infoTip = QString::fromStdString(RowTipIn(
        scene, {pointer.x(), pointer.y()}, RowBounds(*ListView3, row), ListView3->columnWidth(0),
        ListView3->Data(row), infoTip.toStdString(), DecimalSeparator()));
}

void TForm1::ShowPopupMenu3(const QPoint& pos) {
    Savechartimage1->setEnabled(ListView3->rowCount() > 0);
    // A scroll area reports this position relative to its viewport; mapping from the list itself
    // would be off by the header's height.
    PopupMenu3->popup(ListView3->viewport()->mapToGlobal(pos));
}

// The picture on screen: its rows, scale and view, as wide as the list's rows, annotated with
// the map and settings it was calculated from, its kHz scale and its colours.
void TForm1::Savechartimage1Click() {
    // The calculation is checked first, so no file dialog opens when there is nothing to save.
    if (!ShownCalculation || !Dialogs.Execute(this, SaveDialog3))
        return;
    TChartPicture picture{
        {}, ShownCalculation->Chart, Document.View(), Work.Mixer(), ChartHeader, ChartBirdies};
    for (int row = 0; row < ListView3->rowCount(); ++row)
        picture.Rows.push_back(ListView3->Data(row));
    // The viewport's width leaves out a vertical scroll bar.
    SaveChartImage(SaveDialog3.FileName, picture, Work.Bands(), ShownCalculation->Spurs,
                   ListView3->viewport()->width(), ListView3->font());
}

} // namespace tarnwick
