/*
 * Passes painting and tips of a list's cells on to two optional callbacks of the owner; while one
 * is unset, the default behaviour stands.
 */
#include "TChartDelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace tarnwick {

void TChartDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (index.column() != 1 || !OnAdvancedCustomDrawSubItem)
        return;
    // The owner may change pen, brush or clipping; restoring keeps that out of the cells painted
    // next.
    painter->save();
    OnAdvancedCustomDrawSubItem(*painter, index.row());
    painter->restore();
}

bool TChartDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                               const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid() || !OnInfoTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QString infoTip = index.siblingAtColumn(0).data(Qt::DisplayRole).toString();
    OnInfoTip(index.row(), infoTip, event->pos());
    // Spans the viewport, not just the cell, so crossing columns keeps the tip. A text the owner
    // empties shows no tip.
    const QRect row(0, option.rect.top(), view->viewport()->width(), option.rect.height());
    QToolTip::showText(event->globalPos(), infoTip, view->viewport(), row);
    return true;
}

} // namespace tarnwick
