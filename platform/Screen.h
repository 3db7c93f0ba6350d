#pragma once

// Over Qt: Xinerama heads as monitors, windows kept on one, named cursors with a count.

#include <QCursor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace platform {

// The monitors: where windows go and how they stay there; the named cursors and the cursor of
// the whole application. Qt gives one screen a monitor, except on an X server without RandR,
// where it makes one screen of all the Xinerama heads: the heads are the monitors there.
namespace Screen {

// Every monitor, the primary first.
QList<QRect> Monitors();
// The primary monitor (the first head of a screen made of several).
QRect Area();
// Where the program's windows open: the monitor holding its main window (when that is
// another window), else the one under the pointer.
QRect WorkingMonitor(const QWidget* window);

// The top-left corner that puts a window of this size at the wanted place, moved so that
// it lies wholly on the primary monitor; the monitor's own corner where it cannot fit.
QPoint KeepOnScreen(QPoint wanted, QSize size);
// The same on a screen of this device pixel ratio.
QPoint KeepOnScreenForRatio(QPoint wanted, QSize size, qreal ratio);
// The same on the given monitor.
QPoint KeepOnMonitor(QPoint wanted, QSize size, const QRect& monitor, qreal ratio);
// Where the window's frame is on the screen (move() takes it back there).
QPoint FramePosition(const QWidget* window);
// Centres a window, frame included, on the working monitor.
void CenterOnScreen(QWidget* window);
// A window no longer wholly on the monitors (one went away or shrank) moves onto the one it
// overlaps most, or onto the working monitor.
void KeepOnMonitors(QWidget* window);

// Runs `changed` after monitors come, go or change size, or another becomes the primary;
// the signals Qt gives for one such change make one call. Ends with the context.
void WatchMonitors(QObject* context, std::function<void()> changed);

// The program's own cursors, by name.
void AddCursor(const QString& name, const QCursor& cursor);
void RemoveCursor(const QString& name);
bool HasCursor(const QString& name);
// Reads a cursor file (.cur, with its hot spot); an arrow when it cannot be read. It shows
// at its own size in the program's units: on a screen with a device pixel ratio above 1 from
// its double "name@2x.cur" where that is there, else from its own pixels enlarged.
QCursor LoadCursorFile(const QString& path);
// The same for a screen of this device pixel ratio.
QCursor LoadCursorFileForRatio(const QString& path, qreal ratio);

// The named cursor shown over every window of the program in place of their own; an empty
// name gives every window its own cursor back. A name not added shows an arrow.
void SetCursor(const QString& name);
QString Cursor();

// The pointer's display count: each hide lowers it, each show raises it, and the pointer
// shows while it is 0 or more. Returns the new count.
int ShowCursor(bool show);
int CursorDisplayCount();

} // namespace Screen

} // namespace platform
