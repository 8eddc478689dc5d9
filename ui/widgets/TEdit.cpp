/*
 * An edit box that reports real text changes, marks unusable text and can pass undo keys on. Text
 * changes run through TextChanged, which keeps the last two texts and then emits Change. The fault
 * mark is separate state: SetFault stores it and paintEvent draws it, and changing the text does
 * not clear it.
 */
#include "TEdit.h"
#include "engine/Error.h"

#include "engine/TextConvert.h"

#include <QKeyEvent>
#include <QPainter>

namespace tarnwick {

namespace {

bool IsUndoKey(const QKeyEvent& key) {
    const QKeyCombination combination = key.keyCombination();
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Z) ||
           combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
           combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

} // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &TEdit::TextChanged);
}

void TEdit::TextChanged(const QString& text) {
    if (text == LastText)
        return;
    // Both texts move on before the signal, so a handler sees "1" in PreviousText() after "1"
    // became "12".
    Previous = LastText;
    LastText = text;
    emit Change();
}

void TEdit::SetFault(const QString& message) {
    if (message == FaultMessage)
        return;
    FaultMessage = message;
    setToolTip(message);
    update();
}

const QString& TEdit::CheckInteger() {
    try {
        // Only the throw matters here; the number itself is dropped.
        StrToInt(Text(this));
        SetFault({});
    } catch (const TError& e) {
        SetFault(QString::fromUtf8(e.what()));
    }
    return FaultMessage;
}

bool TEdit::event(QEvent* event) {
    // Not claiming the undo keys lets the window's shortcut take them.
    if (UndoKeysToWindow && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsUndoKey(*key)) {
            event->ignore();
            // Returning true keeps QLineEdit from seeing the event and accepting it, which would
            // claim the key after all.
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (FaultMessage.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::red, 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on the line, so an inset of 1 keeps the whole frame inside the
    // box.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

std::string Text(const QLineEdit* box) {
    return box->text().toStdString();
}

} // namespace tarnwick
