#include "ControlFactory.h"

#include "TEdit.h"
#include "TUpDown.h"
#include "workset/WorkSettings.h"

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

} // namespace tarnwick
