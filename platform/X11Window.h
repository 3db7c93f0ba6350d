#pragma once

class QWidget;

namespace platform {

// Keeps a window off task bars and pagers (X11 only; elsewhere nothing happens). Must run
// before the window is mapped.
void SkipTaskbarBeforeMap(QWidget* window);

} // namespace platform
