#pragma once

#include <QWidget>

class QToolButton;

namespace tarnwick {

// Up and down arrows stacked in one small control, each with its own click signal; holding an
// arrow repeats it. A click moves the focus to the focus control, if one is set.
class TSpinButton : public QWidget {
    Q_OBJECT

  public:
    explicit TSpinButton(QWidget* parent = nullptr);

    void SetFocusControl(QWidget* control) { FocusControl = control; }
    QToolButton* UpButton() const { return Up; }
    QToolButton* DownButton() const { return Down; }

  signals:
    void UpClick();
    void DownClick();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QToolButton* MakeArrow(Qt::ArrowType arrow);
    void Focus();

    QToolButton* Up;
    QToolButton* Down;
    QWidget* FocusControl = nullptr;
};

} // namespace tarnwick
