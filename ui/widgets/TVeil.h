#pragma once

#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace tarnwick {

// A translucent cover over a widget, hidden until shown: what lies below stays readable and
// takes the mouse as before (clicks, scrolling, tips), but looks faded.
class TVeil : public QWidget {
    Q_OBJECT

  public:
    explicit TVeil(QWidget* covered);

    // Leaves part (a widget inside the covered one) unfaded while it is visible: controls that
    // mend what the veil stands for stay plain.
    void LeaveClear(QWidget* part);
    // The area faded, in the veil's terms.
    QRegion Shaded() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QPointer<QWidget> Clear;
};

} // namespace tarnwick
