#pragma once

#include <xcb/xcb.h>

class QByteArray;
class QWidget;

namespace platform {

// Keeps a window off task bars and pagers (X11 only; elsewhere nothing happens). Must run
// before the window is mapped.
void SkipTaskbarBeforeMap(QWidget* window);

// The program's X connection, or nullptr on any other platform.
xcb_connection_t* X11Connection();

// The X window a native event reports destroyed, or XCB_WINDOW_NONE for any other event.
xcb_window_t DestroyedWindow(const QByteArray& eventType, const void* message);

// Whether an X tray (a notification area that embeds icons) runs on the program's screen.
bool X11TrayPresent();

} // namespace platform
