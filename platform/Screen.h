#pragma once

#include <QCursor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace platform {

// Cursor indices: the program's own cursors take positive ones.
enum CursorIndex : int {
    crDefault = 0,
    crNone = -1,
    crArrow = -2,
    crIBeam = -4,
    crHelp = -20,
    crHandPoint = -21,
};

// The screen: its size, keeping windows on it, the cursor table and the cursor of the
// whole application.
namespace Screen {

QRect Area();
int Width();
int Height();

// The top-left corner that puts a window of this size at the wanted place, moved so that
// it lies wholly on the screen; the screen's own corner where it cannot fit.
QPoint KeepOnScreen(QPoint wanted, QSize size);
// The same on a screen of this device pixel ratio.
QPoint KeepOnScreenForRatio(QPoint wanted, QSize size, qreal ratio);
void CenterOnScreen(QWidget* window);

// The cursor table.
void SetCursorAt(int index, const QCursor& cursor);
void RemoveCursorAt(int index);
bool HasCursorAt(int index);
// Reads a cursor file (.cur, with its hot spot); an arrow when it cannot be read. It shows
// at its own size in the program's units: on a screen with a device pixel ratio above 1 from
// its double "name@2x.cur" where that is there, else from its own pixels enlarged.
QCursor LoadCursorFile(const QString& path);
// The same for a screen of this device pixel ratio.
QCursor LoadCursorFileForRatio(const QString& path, qreal ratio);

// The cursor shown over every window of the program in place of their own; crDefault
// gives every window its own cursor back. An index missing from the table shows an arrow.
void SetCursor(int index);
int Cursor();

// The pointer's display count: each hide lowers it, each show raises it, and the pointer
// shows while it is 0 or more. Returns the new count.
int ShowCursor(bool show);
int CursorDisplayCount();

} // namespace Screen

} // namespace platform
