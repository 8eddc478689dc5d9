#pragma once

#include <QStyledItemDelegate>

namespace tarnwick {

// Cells drawn as usual whose text, when the cell cuts it short, shows in full as the cell's
// tip while the pointer rests on it, above the tip the model gives the cell, if any.
class TElidedTipDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Whether the cell's text is wider than the room the cell gives it.
    bool IsCutShort(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

} // namespace tarnwick
