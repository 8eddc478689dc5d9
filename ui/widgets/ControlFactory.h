#pragma once

#include <QPoint>
#include <QRect>

class QLabel;
class QRadioButton;
class QWidget;

namespace tarnwick {

class TEdit;
class TUpDown;

// The controls both windows place by pixel, as laid out at the windows' design size.

// A caption sized to its text with its top left at place.
QLabel* MakeLabel(QWidget* parent, const char* text, QPoint place);
TEdit* MakeEdit(QWidget* parent, const char* text, const QRect& place);
// Order arrows on associate, limited to MinOrder..MaxOrder (2..50).
TUpDown* MakeUpDown(QWidget* parent, TEdit* associate, int position, const QRect& place);
// Sized to its caption with its top left at place.
QRadioButton* MakeRadioButton(QWidget* parent, const char* text, QPoint place);
QRadioButton* MakeRadioButton(QWidget* parent, const char* text, const QRect& place);

} // namespace tarnwick
