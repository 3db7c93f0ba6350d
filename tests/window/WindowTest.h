#pragma once

#include "platform/MessageBox.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// Every message box a window test causes is recorded here and answered at once.
struct MessageBoxLog {
    std::vector<platform::MessageBoxRecord> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    // Runs while the box would be on screen (e.g. to look at the windows behind it).
    std::function<void(const platform::MessageBoxRecord&)> onBox;

    void Clear() {
        boxes.clear();
        answer = QMessageBox::Ok;
        onBox = nullptr;
    }
};

MessageBoxLog& Boxes();

// Runs the action as soon as a modal window is up, e.g. to look at it and close it.
// Reports a failure when none comes within the timeout; a modal window that comes later,
// or that the action leaves open for long, is closed, so that no test waits for ever.
void WhenModalShown(std::function<void(QWidget* modal)> action, int timeoutMs = 3000);

// Lets queued events (paints, deferred deletes) run.
void ProcessEvents();

// Shows the window and waits until it is active, so that real keys and clicks reach it,
// then lets its first paint run. A window that never becomes active fails the test.
void ShowActive(QWidget* window);

// A pixel of the rendered widget.
QRgb PixelAt(QWidget* widget, int x, int y);

// A window with a fixed single border, the close box and no minimise or maximise box, in
// the middle of the 1024 x 768 test screen, with this title.
void ExpectFixedCentredWindow(const QWidget* window, const QString& title);

// Keeps a picture of the widget for people to look at, when MELVO_SCREENSHOT_DIR is set.
void SaveShot(QWidget* widget, const char* name);
