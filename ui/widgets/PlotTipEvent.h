#pragma once

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>

namespace tarnwick {

// Turns a tip event on a page's plot into the page's own tip, `show(pos, global)` telling
// whether there is one there; true when the event was the plot's tip event and is handled.
template <typename Show> bool HandlePlotTipEvent(QEvent* event, Show&& show) {
    if (event->type() != QEvent::ToolTip)
        return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    if (!show(help->pos(), help->globalPos())) {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

} // namespace tarnwick
