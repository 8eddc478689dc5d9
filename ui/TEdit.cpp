/*
 * Turns Qt's textChanged into Change, storing the new text before emitting so that a re-entrant
 * handler compares against it.
 */
#include "TEdit.h"

namespace tarnwick {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &TEdit::TextChanged);
}

void TEdit::TextChanged(const QString& text) {
    if (text == LastText)
        return;
    LastText = text;
    emit Change();
}

} // namespace tarnwick
