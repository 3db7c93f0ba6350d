#pragma once

#include <QPoint>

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

// With AW_HIDE: slides the window's picture out in the flagged directions (right, left,
// down, up) over the given time, then hides the window; returns when done. Without it:
// shows the window.
void AnimateWindow(QWidget* window, int milliseconds, unsigned flags);

} // namespace platform
