#pragma once

#include "ListColumns.h"

#include <QAbstractTableModel>

namespace tarnwick {

// The rows of a report-style list, made only when the list asks for them: a list of any length
// costs no more than the rows on screen. Column 0 is the row's caption, column i + 1 its
// sub-item i; Qt::UserRole of the caption is the row's data value.
class TVirtualListModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    TVirtualListModel(TListColumns columns, QObject* parent);

    const TListColumns& Columns() const { return FColumns; }

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  protected:
    // The text of a cell of an existing row.
    virtual QString CellText(int row, int column) const = 0;
    // The row's data value.
    virtual int RowData(int row) const { return row; }
    // Whether the rows carry a check box, and the tick of one.
    virtual bool HasCheckBoxes() const { return false; }
    virtual bool Ticked(int /*row*/) const { return false; }

  private:
    TListColumns FColumns;
};

} // namespace tarnwick
