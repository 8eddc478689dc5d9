/*
 * Sets up a table view to act as a plain report list, in two steps: the look and row height first,
 * then the column widths from a TListColumns.
 */
#include "ListColumns.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

namespace tarnwick {

namespace {

// Room above and below the text of a row, as a list view leaves it.
constexpr int RowPadding = 4;

} // namespace

void ApplyReportStyle(QTableView& view) {
    view.setShowGrid(true);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setWordWrap(false);
    view.setCornerButtonEnabled(false);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    QHeaderView* rows = view.verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // Keeps the header's own minimum from holding rows above the height taken from the font: a
    // font 16 pixels high gives rows of 20.
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(QFontMetrics(view.font()).height() + RowPadding);

    QHeaderView* header = view.horizontalHeader();
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void ApplyColumnWidths(QTableView& view, const TListColumns& columns) {
    QHeaderView* header = view.horizontalHeader();
    // The empty check guards back(). With widths 60, 80 and -1, columns 0 and 1 are set and column
    // 2 stretches. The header ignores widths for columns the model doesn't have yet.
    header->setStretchLastSection(!columns.empty() && columns.back().Width == FillColumnWidth);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        if (columns[i].Width != FillColumnWidth)
            view.setColumnWidth(i, columns[i].Width);
    }
}

} // namespace tarnwick
