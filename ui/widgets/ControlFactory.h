#pragma once

#include <QPoint>
#include <QRect>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace tarnwick {

class TEdit;
class TSpinButton;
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
// Arrows that move the focus to focusControl when clicked.
TSpinButton* MakeSpinButton(QWidget* parent, QWidget* focusControl, const QRect& place);
// A check box with its caption left of the box.
QCheckBox* MakeCheckBox(QWidget* parent, const char* text, bool checked, const QRect& place);
// A list to choose from, nothing chosen until the program chooses.
QComboBox* MakeDropDownList(QWidget* parent, const QStringList& items, const QRect& place);

} // namespace tarnwick
