/*
 * Lays two auto-repeating tool buttons one above the other and turns their clicks into UpClick and
 * DownClick, giving the focus to the control that was set before either signal goes out.
 */
#include "TSpinButton.h"

#include <QToolButton>

namespace tarnwick {

TSpinButton::TSpinButton(QWidget* parent)
    : QWidget(parent), Up(MakeArrow(Qt::UpArrow)), Down(MakeArrow(Qt::DownArrow)) {
    connect(Up, &QToolButton::clicked, this, [this] {
        Focus();
        emit UpClick();
    });
    connect(Down, &QToolButton::clicked, this, [this] {
        Focus();
        emit DownClick();
    });
}

QToolButton* TSpinButton::MakeArrow(Qt::ArrowType arrow) {
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void TSpinButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int upper = height() / 2;
    Up->setGeometry(0, 0, width(), upper);
    // The lower arrow takes the odd pixel: a height of 21 gives 10 above and 11 below.
    Down->setGeometry(0, upper, width(), height() - upper);
}

void TSpinButton::Focus() {
    if (FocusControl)
        FocusControl->setFocus(Qt::OtherFocusReason);
}

} // namespace tarnwick
