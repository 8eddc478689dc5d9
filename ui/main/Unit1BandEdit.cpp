/*
 * Runs the band list's popup menu, double click and drag and drop. Handlers that need a band take
 * the selected row as its index in the plan, change the plan through Work and then bring the
 * window up to date. Choosing a scheme ends in the settings pass, Edit1Change, while adding,
 * editing, deleting and moving a band end in RefreshBandListAfterEdit. A drag is three calls,
 * start, over and drop, that share DragItem, where a negative value means no drag.
 */
#include "Unit1.h"

#include "PositiveLO.h"
#include "TDialogs.h"
#include "TEdit.h"
#include "TVirtualListView.h"
#include "TextConvert.h"

#include <QAction>
#include <QScopeGuard>

namespace tarnwick {

void TForm1::PopupMenu1Popup() {
    const int row = ListView1->SelectedRow();
    if (row < 0) {
        for (QAction* item : {trVFO1, trVFO2, trVFO3, Edit5, Delete1})
            item->setEnabled(false);
        return;
    }
    const std::int32_t ifKHz = CheckedIF();
    const TBand& band = Work.Bands().at(static_cast<std::size_t>(row));
    trVFO1->setChecked(band.Transform == trLOminusRF);
    // LO - RF means LO = RF + IF, so this scheme is offered without a test; the other two have LO
    // = RF - IF and LO = IF - RF, which can fall to zero or below.
    trVFO1->setEnabled(true);
    trVFO2->setChecked(band.Transform == trRFminusLO);
    trVFO2->setEnabled(HasPositiveLO(trRFminusLO, band.FMin, band.FMax, ifKHz));
    trVFO3->setChecked(band.Transform == trRFplusLO);
    trVFO3->setEnabled(HasPositiveLO(trRFplusLO, band.FMin, band.FMax, ifKHz));
    Edit5->setEnabled(true);
    Delete1->setEnabled(true);
}

void TForm1::SetSelectedTransform(std::int32_t transform) {
    const int row = ListView1->SelectedRow();
    if (row < 0)
        return;
    Work.SetTransform(static_cast<std::size_t>(row), transform);
    Edit1Change();
}

void TForm1::trVFO1Click() {
    SetSelectedTransform(trLOminusRF);
}
void TForm1::trVFO2Click() {
    SetSelectedTransform(trRFminusLO);
}
void TForm1::trVFO3Click() {
    SetSelectedTransform(trRFplusLO);
}

void TForm1::Add1Click() {
    QString name, fMin, fMax;
    if (!Dialogs.NewBandDialog(this, name, fMin, fMax))
        return;
    // Both texts are converted before the plan is touched, so a conversion that throws leaves it
    // as it was.
    const std::int32_t lower = StrToInt(fMin.toStdString());
    const std::int32_t upper = StrToInt(fMax.toStdString());
    Work.AddBand(name.toStdString(), lower, upper);
    RefreshBandListAfterEdit();
}

void TForm1::Edit5Click() {
    const int row = ListView1->SelectedRow();
    if (row < 0)
        return;
    const TBand& band = Work.Bands().at(static_cast<std::size_t>(row));
    QString name = QString::fromStdString(band.Name);
    QString fMin = QString::number(band.FMin);
    QString fMax = QString::number(band.FMax);
    if (!Dialogs.EditBandDialog(this, name, fMin, fMax))
        return;
    const std::int32_t lower = StrToInt(fMin.toStdString());
    const std::int32_t upper = StrToInt(fMax.toStdString());
    Work.EditBand(static_cast<std::size_t>(row), name.toStdString(), lower, upper);
    RefreshBandListAfterEdit();
}

void TForm1::ListView1DblClick() {
    Edit5Click();
}

void TForm1::Delete1Click() {
    const int row = ListView1->SelectedRow();
    if (row < 0 || row >= static_cast<int>(Work.Bands().size()))
        return;
    const QString question = QStringLiteral("Delete band \"%1\"?").arg(ListView1->Caption(row));
    if (!Dialogs.Confirm(this, question))
        return;
    Work.DeleteBand(static_cast<std::size_t>(row));
    RefreshBandListAfterEdit();
}

void TForm1::ListView1StartDrag() {
    DragItem = ListView1->SelectedRow();
}

bool TForm1::ListView1DragOver(int targetRow) {
    return DragItem >= 0 && targetRow != DragItem;
}

void TForm1::ListView1DragDrop(int targetRow) {
    if (DragItem < 0)
        return;
    // The guard ends the drag even when the move or the refresh throws, so a stale row number
    // cannot serve a later drop.
    const auto done = qScopeGuard([this] { DragItem = -1; });
    Work.MoveBand(DragItem, targetRow);
    RefreshBandListAfterEdit();
}

} // namespace tarnwick
