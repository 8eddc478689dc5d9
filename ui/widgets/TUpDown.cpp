/*
 * Steps a number held as text in a line edit: an arrow click reads the position, adds or subtracts
 * one, clamps the result and writes it back. The textChanged handler remembers the last readable
 * number, which Position falls back on.
 */
#include "TUpDown.h"

#include <QLineEdit>

#include <algorithm>
#include <optional>

namespace tarnwick {

TUpDown::TUpDown(QLineEdit* associate, int min, int max, QWidget* parent)
    : TSpinButton(parent), Associate(associate), Min(min), Max(max), LastPosition(min) {
    SetFocusControl(associate);
    connect(this, &TSpinButton::UpClick, this, [this] { Step(1); });
    connect(this, &TSpinButton::DownClick, this, [this] { Step(-1); });
    connect(associate, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<int> typed = Typed())
            LastPosition = *typed;
    });
}

std::optional<int> TUpDown::Typed() const {
    bool ok = false;
    // A number too large for an int fails to convert and so counts as no number.
    const int typed = Associate->text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(std::clamp(typed, Min, Max)) : std::nullopt;
}

int TUpDown::Position() const {
    return Typed().value_or(LastPosition);
}

void TUpDown::SetPosition(int position) {
    LastPosition = std::clamp(position, Min, Max);
    Associate->setText(QString::number(LastPosition));
}

void TUpDown::Step(int delta) {
    // With limits 0 and 10, a typed 25 reads as 10, so a step down gives 9.
    SetPosition(Position() + delta);
}

} // namespace tarnwick
