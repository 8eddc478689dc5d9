#pragma once

#include "TSpinButton.h"

#include <optional>

class QLineEdit;

namespace tarnwick {

// Up and down arrows bound to an edit box: the position lives in the box's text. Stepping
// stops at the limits; a typed number outside them counts as the nearest limit, and text
// that is no number leaves the last position.
class TUpDown : public TSpinButton {
    Q_OBJECT

  public:
    TUpDown(QLineEdit* associate, int min, int max, QWidget* parent = nullptr);

    int Position() const;
    void SetPosition(int position); // clamped to the limits; shown in the box

  private:
    void Step(int delta);
    // The box's number clamped to the limits, nothing when it holds no number.
    std::optional<int> Typed() const;

    QLineEdit* Associate;
    int Min;
    int Max;
    int LastPosition; // the last number the box held
};

} // namespace tarnwick
