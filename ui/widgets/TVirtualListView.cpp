#include "TVirtualListView.h"

#include "TVirtualListModel.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tarnwick {

TVirtualListView::TVirtualListView(TVirtualListModel* model, QWidget* parent)
    : QTableView(parent), Rows(model) {
    setModel(model);
    ApplyStyle();
    connect(this, &QAbstractItemView::clicked, this, &TVirtualListView::Click);
}

void TVirtualListView::ApplyStyle() {
    ApplyReportStyle(*this);
    ApplyColumnWidths(*this, Rows->Columns());
}

int TVirtualListView::rowCount() const {
    return Rows->rowCount();
}

QString TVirtualListView::SubItem(int row, int i) const {
    return Rows->index(row, i + 1).data(Qt::DisplayRole).toString();
}

bool TVirtualListView::Checked(int row) const {
    return Rows->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

int TVirtualListView::Data(int row) const {
    return Rows->index(row, 0).data(Qt::UserRole).toInt();
}

int TVirtualListView::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

int TVirtualListView::RowAt(const QPoint& viewportPos) const {
    const QModelIndex index = indexAt(viewportPos);
    return index.isValid() ? index.row() : -1;
}

void TVirtualListView::startDrag(Qt::DropActions supportedActions) {
    if (OnStartDrag)
        OnStartDrag();
    QTableView::startDrag(supportedActions);
}

void TVirtualListView::dragEnterEvent(QDragEnterEvent* event) {
    if (event->source() == this)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TVirtualListView::dragMoveEvent(QDragMoveEvent* event) {
    const int target = RowAt(event->position().toPoint());
    if (event->source() == this && OnDragOver && OnDragOver(target))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TVirtualListView::dropEvent(QDropEvent* event) {
    if (event->source() != this) {
        event->ignore();
        return;
    }
    if (OnDragDrop)
        OnDragDrop(RowAt(event->position().toPoint()));
    // The owner has rebuilt the rows; a move action would make Qt delete the dragged ones.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TVirtualListView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex caption = Rows->index(currentIndex().row(), 0);
    if (event->key() != Qt::Key_Space || !caption.isValid() ||
        !(caption.flags() & Qt::ItemIsUserCheckable)) {
        QTableView::keyPressEvent(event);
        return;
    }
    // Space ticks the row's box whichever cell of the row has the focus.
    Rows->setData(caption, Checked(caption.row()) ? Qt::Unchecked : Qt::Checked,
                  Qt::CheckStateRole);
    emit Click();
}

// A press on the empty space below the rows leaves no row selected, so that nothing that
// follows (double-click, the menu's Edit and Delete) acts on a row the pointer is not on.
void TVirtualListView::mousePressEvent(QMouseEvent* event) {
    if (!indexAt(event->position().toPoint()).isValid()) {
        clearSelection();
        setCurrentIndex({});
    }
    QTableView::mousePressEvent(event);
}

void TVirtualListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    if (indexAt(event->position().toPoint()).isValid())
        emit DblClick();
}

} // namespace tarnwick
