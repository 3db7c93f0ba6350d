#pragma once

#include <QPoint>

#include <functional>

class QWidget;

namespace platform {

// Moves the window with the mouse until the button that pressed is released, as if its
// title bar had been grabbed. Call from the press handler of the grabbed control, with the
// press point in the control's coordinates.
void DragWindow(QWidget* window, QWidget* grabbedControl, QPoint press);

// Flags of AnimateWindow, as the desktop defines them.
enum AnimateFlag : unsigned {
    AW_HOR_POSITIVE = 0x00001,
    AW_HOR_NEGATIVE = 0x00002,
    AW_VER_POSITIVE = 0x00004,
    AW_VER_NEGATIVE = 0x00008,
    AW_HIDE = 0x10000,
    AW_SLIDE = 0x40000,
};

// With AW_HIDE: hides the window at once and slides its picture out in the flagged
// directions (right, left, down, up) over the given time; returns at once. The picture
// moves on its own as the event loop runs, whatever becomes of the window, and `done` runs
// when it has gone. Without AW_HIDE: shows the window.
void SlideAway(QWidget* window, int milliseconds, unsigned flags, std::function<void()> done = {});

// As SlideAway, but returns only when the picture has gone: for a close that ends the
// program, which would otherwise end before the slide is seen. Runs the event loop
// meanwhile (no user input), so prefer SlideAway wherever the program goes on.
void AnimateWindow(QWidget* window, int milliseconds, unsigned flags);

} // namespace platform
