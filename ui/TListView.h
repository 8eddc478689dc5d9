#pragma once

#include "ListColumns.h"

#include <QTableWidget>

namespace tarnwick {

// A report-style list of a few rows made whole: a caption, sub-items and one integer of data
// per row (the Scan IF window's ranking).
class TListView : public QTableWidget {
    Q_OBJECT

  public:
    explicit TListView(QWidget* parent = nullptr);

    // Applies the report look; call again after a change of font.
    void ApplyStyle();
    void SetColumns(TListColumns columns);

    void Clear() { setRowCount(0); }
    // Appends a row: the caption, the sub-items in column order, the row's data value.
    void AddRow(const QString& caption, const QStringList& subItems, int data = 0);

    QString Caption(int row) const { return SubItem(row, -1); }
    // Sub-item i is column i + 1.
    QString SubItem(int row, int i) const;
    int Data(int row) const;
    int SelectedRow() const; // -1 when no row is selected

  signals:
    // A double click on a row.
    void DblClick();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QTableWidgetItem* MakeItem(int column, const QString& text) const;

    TListColumns Columns;
};

} // namespace tarnwick
