/*
 * Fills a table widget row by row and reports double clicks that land on a row. SetColumns has to
 * run before AddRow, because MakeItem takes each cell's alignment from the stored columns and
 * AddRow fills no cell past the column count. A row's integer is kept in the user role of its
 * first cell, where Data reads it back.
 */
#include "TListView.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace tarnwick {

TListView::TListView(QWidget* parent) : QTableWidget(parent) {
    ApplyStyle();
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
    // The editable flag is left out, so the cells cannot be typed into.
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return cell;
}

void TListView::AddRow(const QString& caption, const QStringList& subItems, int data) {
    const int row = rowCount();
    setRowCount(row + 1);
    QTableWidgetItem* first = MakeItem(0, caption);
    first->setData(Qt::UserRole, data);
    setItem(row, 0, first);
    // Sub-item i goes to column i + 1: with three columns, sub-items 0 and 1 are placed and a
    // third is dropped.
    for (int i = 0; i < subItems.size() && i + 1 < columnCount(); ++i)
        setItem(row, i + 1, MakeItem(i + 1, subItems[i]));
}

QString TListView::SubItem(int row, int i) const {
    // An i of -1 reaches column 0, which is how Caption reads its text.
    const QTableWidgetItem* cell = item(row, i + 1);
    return cell ? cell->text() : QString();
}

int TListView::Data(int row) const {
    const QTableWidgetItem* cell = item(row, 0);
    // A row without a first cell gives 0, the same as a row added without data.
    return cell ? cell->data(Qt::UserRole).toInt() : 0;
}

int TListView::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// A press on the empty space below the rows leaves no row selected, so that a double-click
// there uses no row.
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
