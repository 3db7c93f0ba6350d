#pragma once

// Over Qt: a box that outlives the program being hidden, as wide as its title, tests answer it.

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace platform {

struct MessageBoxRecord {
    QWidget* owner;
    QString text; // as given, single carriage returns kept
    QString title;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

// Shows a modal message box with QMessageBox::Ok, or with Retry (the default) and Cancel,
// and returns the button pressed. Blocks until answered, unless a responder is installed.
// whileOpen, if given, runs once the box is on the screen (before the responder answers
// it): work done while the player reads.
QMessageBox::StandardButton MessageBox(QWidget* owner, const QString& text, const QString& title,
                                       QMessageBox::Icon icon,
                                       QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                       std::function<void()> whileOpen = {});

// Tests answer every box through a responder instead of a real window.
using MessageBoxResponder = std::function<QMessageBox::StandardButton(const MessageBoxRecord&)>;
void SetMessageBoxResponder(MessageBoxResponder responder);

} // namespace platform
