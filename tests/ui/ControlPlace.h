#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tarnwick::testing {

// One row of a window's layout table: where a control sits and what it says.
template <class Window> struct TControlPlace {
    const char* name;
    QWidget* (*control)(Window&);
    QRect place; // in window terms; a zero size: only the top-left corner is given
    const char* text;
};

template <class Window> void PrintTo(const TControlPlace<Window>& place, std::ostream* os) {
    *os << place.name;
}

template <class Window>
std::string ControlPlaceName(const ::testing::TestParamInfo<TControlPlace<Window>>& info) {
    return info.param.name;
}

// The caption or text a control shows, "" for controls without one.
inline QString TextOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}

// Controls inside a panel count in window terms too.
template <class Window>
void ExpectAtPlaceWithText(Window& window, const TControlPlace<Window>& expected) {
    const QWidget* control = expected.control(window);
    const QPoint topLeft = control->mapTo(&window, QPoint(0, 0));
    if (expected.place.width() > 0)
        EXPECT_EQ(QRect(topLeft, control->size()), expected.place);
    else
        EXPECT_EQ(topLeft, expected.place.topLeft());
    EXPECT_EQ(TextOf(control), expected.text);
}

} // namespace tarnwick::testing
