#pragma once

// Over Qt: a role, a name and a press action for controls whose class tells screen readers
// nothing (a panel that acts as a button, a painted playing field, a picture of a card).

#include <QAccessible>
#include <QString>

#include <functional>

class QWidget;

namespace platform {

// Tells screen readers what the control is and what it is called (an empty name leaves
// Qt's own: a window's title); press, if given, is its one action ("Press"). Call before
// the control is first shown.
void DescribeAccessible(QWidget* control, QAccessible::Role role, const QString& name,
                        std::function<void()> press = {});

// What the control now shows (a score, a position, a value), read out with its name;
// screen readers are told of the change.
void SetAccessibleState(QWidget* control, const QString& state);

} // namespace platform
