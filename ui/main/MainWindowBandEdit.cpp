/*
 * Turns the band list's menu, double click, dialogs and drags into changes of the working set.
 * Handlers for an existing band take the selected row, leave if it is negative, ask through a
 * dialog where one is needed and hand the change to Send as a lambda. The lambdas capture locals
 * by reference, so Send has to run them before it returns. A drag keeps its row in DragItem from
 * start to drop.
 */
#include "MainWindow.h"

#include "TDialogs.h"
#include "TEdit.h"
#include "TVirtualListView.h"
#include "engine/TextConvert.h"
#include "workset/SchemeChoice.h"

#include <QAction>
#include <QScopeGuard>

#include <utility>

namespace tarnwick {

// A model in the band dialog starts from the guard range the typed edges would have.
TModelEdgesRule TForm1::ModelEdgesRule(std::int32_t transform) const {
    // Work is read when the rule is called, not here, so the rule must not outlive the form;
    // transform is copied in.
    return [this, transform](std::int32_t fMin, std::int32_t fMax) -> std::optional<TModelEdges> {
        const auto edges = Work.ModelEdgesFor(fMin, fMax, transform);
        if (!edges)
            return std::nullopt;
        return TModelEdges{edges->first, edges->second};
    };
}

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
    // The first scheme is offered for any band, the other two only where SchemeFits accepts them
    // at ifKHz.
    trVFO1->setEnabled(true);
    trVFO2->setChecked(band.Transform == trRFminusLO);
    trVFO2->setEnabled(SchemeFits(band, trRFminusLO, ifKHz));
    trVFO3->setChecked(band.Transform == trRFplusLO);
    trVFO3->setEnabled(SchemeFits(band, trRFplusLO, ifKHz));
    Edit5->setEnabled(true);
    Delete1->setEnabled(true);
}

void TForm1::SetSelectedTransform(std::int32_t transform) {
    const int row = ListView1->SelectedRow();
    if (row < 0)
        return;
    // The list keeps its rows and selection: only the settings pass runs.
    Send([&](TWorkingSet& work) { work.SetTransform(static_cast<std::size_t>(row), transform); },
         dcBands);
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

// The band and its filter are one step: its undo takes both back.
void TForm1::Add1Click() {
    TBandFields fields;
    // No scheme is chosen in this dialog's fields, so the model edges are worked out for
    // trLOminusRF.
    fields.ModelEdges = ModelEdgesRule(trLOminusRF);
    if (!Dialogs.NewBandDialog(this, fields))
        return;
    const std::int32_t lower = StrToInt(fields.FMin.toStdString());
    const std::int32_t upper = StrToInt(fields.FMax.toStdString());
    Send([&](TWorkingSet& work) {
        work.AddBand(fields.Name.toStdString(), lower, upper);
        // Relies on AddBand appending: with 4 bands before, the size is now 5 and the filter goes
        // to index 4.
        work.SetFilter(work.Bands().size() - 1, std::move(fields.Filter));
    });
}

void TForm1::Edit5Click() {
    const int row = ListView1->SelectedRow();
    if (row < 0)
        return;
    const auto index = static_cast<std::size_t>(row);
    const TBand& band = Work.Bands().at(index);
    // The dialog edits these fields, not the band, so cancelling leaves the plan as it was.
    TBandFields fields{QString::fromStdString(band.Name), QString::number(band.FMin),
                       QString::number(band.FMax), band.Filter, ModelEdgesRule(band.Transform)};
    if (!Dialogs.EditBandDialog(this, fields))
        return;
    const std::int32_t lower = StrToInt(fields.FMin.toStdString());
    const std::int32_t upper = StrToInt(fields.FMax.toStdString());
    Send([&](TWorkingSet& work) {
        work.EditBand(index, fields.Name.toStdString(), lower, upper);
        work.SetFilter(index, std::move(fields.Filter));
    });
}

void TForm1::ListView1DblClick() {
    Edit5Click();
}

void TForm1::Delete1Click() {
    const int row = ListView1->SelectedRow();
    // The upper check covers a list row that the plan has no band for.
    if (row < 0 || row >= static_cast<int>(Work.Bands().size()))
        return;
    const QString question = QStringLiteral("Delete band \"%1\"?").arg(ListView1->Caption(row));
    if (!Dialogs.Confirm(this, question))
        return;
    Send([&](TWorkingSet& work) { work.DeleteBand(static_cast<std::size_t>(row)); });
}

void TForm1::ListView1StartDrag() {
    // Without a selection this is negative, which makes DragOver refuse and DragDrop return.
    DragItem = ListView1->SelectedRow();
}

bool TForm1::ListView1DragOver(int targetRow) {
    return DragItem >= 0 && targetRow != DragItem;
}

void TForm1::ListView1DragDrop(int targetRow) {
    if (DragItem < 0)
        return;
    // Clears the drag even if Send throws, so a later drop cannot move the old row.
    const auto done = qScopeGuard([this] { DragItem = -1; });
    Send([&](TWorkingSet& work) { work.MoveBand(DragItem, targetRow); });
}

} // namespace tarnwick
