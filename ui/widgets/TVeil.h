#pragma once

#include <QWidget>

namespace tarnwick {

// A translucent cover over a widget, hidden until shown: what lies below stays readable and
// takes the mouse as before (clicks, scrolling, tips), but looks faded.
class TVeil : public QWidget {
    Q_OBJECT

  public:
    explicit TVeil(QWidget* covered);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tarnwick
