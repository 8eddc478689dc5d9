/*
 * Steps the whole number in an edit box by one, keeping the result within Min to Max.
 */
#include "TUpDown.h"

#include <QLineEdit>

#include <algorithm>

namespace tarnwick {

TUpDown::TUpDown(QLineEdit* associate, int min, int max, QWidget* parent)
    : TSpinButton(parent), Associate(associate), Min(min), Max(max), LastPosition(min) {
    SetFocusControl(associate);
    connect(this, &TSpinButton::UpClick, this, [this] { Step(1); });
    connect(this, &TSpinButton::DownClick, this, [this] { Step(-1); });
}

int TUpDown::Position() const {
    bool ok = false;
    const int typed = Associate->text().trimmed().toInt(&ok);
    // Text that is no integer leaves the last good position in force.
    if (ok)
        LastPosition = std::clamp(typed, Min, Max);
    return LastPosition;
}

void TUpDown::SetPosition(int position) {
    LastPosition = std::clamp(position, Min, Max);
    Associate->setText(QString::number(LastPosition));
}

void TUpDown::Step(int delta) {
    // With Max 9, a typed 12 reads as 9, and a step up writes 9 back.
    SetPosition(Position() + delta);
}

} // namespace tarnwick
