#pragma once

#include <QTableView>

#include <functional>

namespace tarnwick {

class TVirtualListModel;

// A report-style list whose rows come from a model that makes them only when drawn: all rows
// are as high as the font needs, and only those on screen cost anything. Rows can be dragged
// within the list; the owner decides through the drag callbacks what a drop does.
class TVirtualListView : public QTableView {
    Q_OBJECT

  public:
    // The list shows the model's rows; it does not own the model.
    explicit TVirtualListView(TVirtualListModel* model, QWidget* parent = nullptr);

    // Applies the report look and the model's column widths; call again after a change of font.
    void ApplyStyle();

    int rowCount() const;
    QString Caption(int row) const { return SubItem(row, -1); }
    // Sub-item i is column i + 1.
    QString SubItem(int row, int i) const;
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
    TVirtualListModel* Rows;
};

} // namespace tarnwick
