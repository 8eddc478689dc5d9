/*
 * Paints a half-transparent sheet in the window colour over its parent, following the parent's
 * size through an event filter and cutting out one part that stays clear.
 */
#include "TVeil.h"

#include <QEvent>
#include <QPainter>

namespace tarnwick {

namespace {

constexpr int VeilAlpha = 150; // of 255: the covered text stays legible

} // namespace

TVeil::TVeil(QWidget* covered) : QWidget(covered) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(covered->rect());
    covered->installEventFilter(this);
    hide();
}

bool TVeil::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        // Raised again so that siblings added since do not lie above the veil.
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void TVeil::LeaveClear(QWidget* part) {
    Clear = part;
    update();
}

QRegion TVeil::Shaded() const {
    QRegion shaded(rect());
    // Going through the parent works for a part nested at any depth; subtracting pos() turns the
    // parent's coordinates into the veil's.
    if (Clear && Clear->isVisible() && parentWidget()->isAncestorOf(Clear))
        shaded -= QRect(Clear->mapTo(parentWidget(), QPoint(0, 0)) - pos(), Clear->size());
    return shaded;
}

void TVeil::paintEvent(QPaintEvent*) {
    QColor shade = palette().color(QPalette::Window);
    shade.setAlpha(VeilAlpha);
    QPainter painter(this);
    painter.setClipRegion(Shaded());
    painter.fillRect(rect(), shade);
}

} // namespace tarnwick
