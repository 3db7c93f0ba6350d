#pragma once

class QWidget;
class QMouseEvent;

namespace platform {

// Moves the window with the mouse until the button that pressed is released, as if its
// title bar had been grabbed. Call from the press handler of the grabbed control.
void DragWindow(QWidget* window, QWidget* grabbedControl, const QMouseEvent* press);

// Slides the window away downward over the given time and hides it; returns when done.
void SlideHideDownward(QWidget* window, int milliseconds);

} // namespace platform
