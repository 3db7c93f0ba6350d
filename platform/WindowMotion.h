#pragma once

// Over Qt: a window dragged by any control, and slid away as a picture once hidden.

#include <QPoint>

#include <functional>

class QWidget;

namespace platform {

// Moves the window with the mouse until the button that pressed is released, as if its
// title bar had been grabbed. Call from the press handler of the grabbed control, with the
// press point in the control's coordinates.
void DragWindow(QWidget* window, QWidget* grabbedControl, QPoint press);

// Hides the window at once and slides its picture out towards the given edges of the screen
// (Qt::BottomEdge, or Qt::TopEdge | Qt::RightEdge) over the given time; returns at once. The
// picture moves on its own as the event loop runs, whatever becomes of the window, and
// `done` runs when it has gone.
void SlideAway(QWidget* window, int milliseconds, Qt::Edges towards,
               std::function<void()> done = {});

// As SlideAway, but returns only when the picture has gone: for a close that ends the
// program, which would otherwise end before the slide is seen. Runs the event loop
// meanwhile (no user input), so prefer SlideAway wherever the program goes on.
void SlideAwayAndWait(QWidget* window, int milliseconds, Qt::Edges towards);

} // namespace platform
