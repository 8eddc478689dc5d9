/*
 * Answers an item view's tooltip requests by measuring the cell's text against the room the style
 * leaves for it, then joining the full text, when it does not fit, with the model's own tip. Other
 * help events and invalid indexes go to the base delegate.
 */
#include "TElidedTipDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace tarnwick {

bool TElidedTipDelegate::IsCutShort(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    // Fills in the index's text, font and decoration, on which both the text rectangle and the
    // measured width depend.
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget);
    // The style keeps a margin on either side of the text inside that rectangle.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // With a style margin of 2, margin is 3, so in a room 100 pixels wide a text over 94 counts as
    // cut.
    return cell.fontMetrics.horizontalAdvance(cell.text) > room.width() - 2 * margin;
}

bool TElidedTipDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                   const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStringList lines;
    if (IsCutShort(option, index))
        lines << index.data(Qt::DisplayRole).toString();
    const QString tip = index.data(Qt::ToolTipRole).toString();
    if (!tip.isEmpty())
        lines << tip;
    if (lines.isEmpty()) {
        // Takes down a tip still showing from another cell.
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), lines.join(QLatin1Char('\n')), view->viewport(),
                       option.rect);
    return true;
}

} // namespace tarnwick
