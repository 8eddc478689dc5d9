/*
 * Makes child controls at fixed pixel places, for windows that do without layouts. The parent
 * given owns the control, and the caller connects its signals afterwards, so the initial text,
 * position or check set here reaches none of the caller's handlers. Controls given a point size
 * themselves to their caption; those given a rectangle take it as it is.
 */
#include "ControlFactory.h"

#include "TEdit.h"
#include "TSpinButton.h"
#include "TUpDown.h"
#include "workset/WorkSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace tarnwick {

QLabel* MakeLabel(QWidget* parent, const char* text, QPoint place) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->adjustSize();
    label->move(place);
    return label;
}

TEdit* MakeEdit(QWidget* parent, const char* text, const QRect& place) {
    auto* edit = new TEdit(parent);
    edit->setText(QString::fromLatin1(text));
    edit->setGeometry(place);
    return edit;
}

TUpDown* MakeUpDown(QWidget* parent, TEdit* associate, int position, const QRect& place) {
    auto* upDown = new TUpDown(associate, MinOrder, MaxOrder, parent);
    upDown->SetPosition(position);
    upDown->setGeometry(place);
    return upDown;
}

QRadioButton* MakeRadioButton(QWidget* parent, const char* text, QPoint place) {
    auto* button = new QRadioButton(QString::fromLatin1(text), parent);
    button->adjustSize();
    button->move(place);
    return button;
}

QRadioButton* MakeRadioButton(QWidget* parent, const char* text, const QRect& place) {
    auto* button = new QRadioButton(QString::fromLatin1(text), parent);
    button->setGeometry(place);
    return button;
}

TSpinButton* MakeSpinButton(QWidget* parent, QWidget* focusControl, const QRect& place) {
    auto* spin = new TSpinButton(parent);
    spin->SetFocusControl(focusControl);
    spin->setGeometry(place);
    return spin;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* text, bool checked, const QRect& place) {
    auto* box = new QCheckBox(QString::fromLatin1(text), parent);
    // The reversed direction is what puts the caption left, and it also moves the box to the right
    // edge of place.
    box->setLayoutDirection(Qt::RightToLeft);
    box->setChecked(checked);
    box->setGeometry(place);
    return box;
}

QComboBox* MakeDropDownList(QWidget* parent, const QStringList& items, const QRect& place) {
    auto* box = new QComboBox(parent);
    box->addItems(items);
    // Must follow addItems, because QComboBox selects the first item when an empty box is filled.
    box->setCurrentIndex(-1);
    box->setGeometry(place);
    return box;
}

} // namespace tarnwick
