#include "TListView.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tarnwick {

TListView::TListView(QWidget* parent) : QTableWidget(parent) {
    ApplyStyle();
    connect(this, &QAbstractItemView::clicked, this, &TListView::Click);
}

void TListView::ApplyStyle() {
    ApplyReportStyle(*this);
}

void TListView::SetColumns(TListColumns columns) {
    Columns = std::move(columns);
    setColumnCount(static_cast<int>(Columns.size()));
    for (int i = 0; i < columnCount(); ++i) {
        auto* item = new QTableWidgetItem(Columns[i].Caption);
        item->setTextAlignment(Columns[i].Alignment | Qt::AlignVCenter);
        setHorizontalHeaderItem(i, item);
    }
    ApplyColumnWidths(*this, Columns);
}

QTableWidgetItem* TListView::MakeItem(int column, const QString& text) const {
    auto* cell = new QTableWidgetItem(text);
    cell->setTextAlignment(Columns.at(column).Alignment | Qt::AlignVCenter);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    return cell;
}

void TListView::AddRow(const QString& caption, const QStringList& subItems, int data) {
    const int row = rowCount();
    setRowCount(row + 1);
    QTableWidgetItem* first = MakeItem(0, caption);
    first->setData(Qt::UserRole, data);
    setItem(row, 0, first);
    for (int i = 0; i < subItems.size() && i + 1 < columnCount(); ++i)
        setItem(row, i + 1, MakeItem(i + 1, subItems[i]));
}

void TListView::AddCheckedRow(const QString& caption, bool checked, const QStringList& subItems) {
    AddRow(caption, subItems);
    QTableWidgetItem* first = item(rowCount() - 1, 0);
    first->setFlags(first->flags() | Qt::ItemIsUserCheckable);
    first->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

QString TListView::SubItem(int row, int i) const {
    const QTableWidgetItem* cell = item(row, i + 1);
    return cell ? cell->text() : QString();
}

void TListView::SetSubItem(int row, int i, const QString& text) {
    QTableWidgetItem* cell = item(row, i + 1);
    if (!cell)
        setItem(row, i + 1, MakeItem(i + 1, text));
    else if (cell->text() != text)
        cell->setText(text);
}

bool TListView::Checked(int row) const {
    const QTableWidgetItem* cell = item(row, 0);
    return cell && cell->checkState() == Qt::Checked;
}

int TListView::Data(int row) const {
    const QTableWidgetItem* cell = item(row, 0);
    return cell ? cell->data(Qt::UserRole).toInt() : 0;
}

int TListView::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

int TListView::RowAt(const QPoint& viewportPos) const {
    const QModelIndex index = indexAt(viewportPos);
    return index.isValid() ? index.row() : -1;
}

void TListView::startDrag(Qt::DropActions supportedActions) {
    if (OnStartDrag)
        OnStartDrag();
    QTableWidget::startDrag(supportedActions);
}

void TListView::dragEnterEvent(QDragEnterEvent* event) {
    if (event->source() == this)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TListView::dragMoveEvent(QDragMoveEvent* event) {
    const int target = RowAt(event->position().toPoint());
    if (event->source() == this && OnDragOver && OnDragOver(target))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TListView::dropEvent(QDropEvent* event) {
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

void TListView::keyPressEvent(QKeyEvent* event) {
    QTableWidgetItem* caption = item(currentRow(), 0);
    if (event->key() != Qt::Key_Space || !caption ||
        !(caption->flags() & Qt::ItemIsUserCheckable)) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    // Space ticks the row's box whichever cell of the row has the focus.
    caption->setCheckState(caption->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    emit Click();
}

// A press on the empty space below the rows leaves no row selected, so that nothing that
// follows (double-click, the menu's Edit and Delete) acts on a row the pointer is not on.
void TListView::mousePressEvent(QMouseEvent* event) {
    if (!indexAt(event->position().toPoint()).isValid()) {
        clearSelection();
        setCurrentIndex({});
    }
    QTableWidget::mousePressEvent(event);
}

void TListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableWidget::mouseDoubleClickEvent(event);
    if (indexAt(event->position().toPoint()).isValid())
        emit DblClick();
}

} // namespace tarnwick
