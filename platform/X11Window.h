#pragma once

class QWidget;

namespace platform {

// Keeps a window off task bars and pagers (X11 only; elsewhere nothing happens). Must run
// before the window is mapped.
void SkipTaskbarBeforeMap(QWidget* window);

// Whether the _NET_WM_STATE of the window holds the named atom (X11 only; false elsewhere).
bool HasNetWmState(QWidget* window, const char* stateAtom);

} // namespace platform
