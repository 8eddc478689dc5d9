#pragma once

#include <QStyledItemDelegate>

#include <functional>

namespace tarnwick {

// Item painting and info tips of a report list with a picture in its second column. The list
// paints each cell as usual first; the owner then draws over the "Spurs" cell. A tip is asked
// for at the pointer's position each time the pointer rests, and is kept while the pointer
// stays within the row.
class TChartDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // After the default painting of a row's sub-item 1 (column 1).
    std::function<void(QPainter& painter, int row)> OnAdvancedCustomDrawSubItem;
    // The list offers the row's caption as the tip; the owner may change it. The position is
    // in the viewport's coordinates.
    std::function<void(int row, QString& infoTip, const QPoint& pointer)> OnInfoTip;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

} // namespace tarnwick
