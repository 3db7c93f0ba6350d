#pragma once

// Over Qt: what only the X server knows: task-bar hints, Xinerama heads, frame places, trays.

#include <QList>
#include <QRect>

#include <xcb/xcb.h>

#include <optional>

class QByteArray;
class QWidget;

namespace platform {

// Keeps a window off task bars and pagers (X11 only; elsewhere nothing happens). Must run
// before the window is mapped.
void SkipTaskbarBeforeMap(QWidget* window);

// The program's X connection, or nullptr on any other platform.
xcb_connection_t* X11Connection();

// The monitors the X server's Xinerama extension reports, in its order, in device pixels;
// none without the extension or off X11.
QList<QRect> XineramaHeads();

// The top-left corner of the window's client area on the screen, in device pixels, as the X
// server has it; nothing for a window without a native window or off X11.
std::optional<QPoint> X11ClientOrigin(const QWidget* window);

// The X window a native event reports destroyed, or XCB_WINDOW_NONE for any other event.
xcb_window_t DestroyedWindow(const QByteArray& eventType, const void* message);

// Whether an X tray (a notification area that embeds icons) runs on the program's screen.
bool X11TrayPresent();

} // namespace platform
