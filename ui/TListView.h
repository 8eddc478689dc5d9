#pragma once

#include "ListColumns.h"

#include <QTableWidget>

#include <functional>

namespace tarnwick {

// A report-style list of rows: a caption (optionally with a check box), sub-items and one
// integer of data per row. Rows can be dragged within the list; the owner decides through
// the drag callbacks what a drop does.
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
    void AddCheckedRow(const QString& caption, bool checked, const QStringList& subItems);

    QString Caption(int row) const { return SubItem(row, -1); }
    // Sub-item i is column i + 1.
    QString SubItem(int row, int i) const;
    void SetSubItem(int row, int i, const QString& text);
    bool Checked(int row) const;
    int Data(int row) const;
    int SelectedRow() const; // -1 when no row is selected
    // The row under a point of the viewport, -1 for empty space.
    int RowAt(const QPoint& viewportPos) const;

    // Drag events: start, may the row (-1: empty space) take the drop, drop on the row.
    std::function<void()> OnStartDrag;
    std::function<bool(int)> OnDragOver;
    std::function<void(int)> OnDragDrop;

  signals:
    // A mouse click or a tick toggled from the keyboard.
    void Click();
    // A double click on a row.
    void DblClick();

  protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QTableWidgetItem* MakeItem(int column, const QString& text) const;

    TListColumns Columns;
};

} // namespace tarnwick
