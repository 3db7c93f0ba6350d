#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

// Styles as the games pass them: icon bits ORed with the button set.
enum MessageBoxStyle : unsigned {
    MB_OK = 0x00,
    MB_RETRYCANCEL = 0x05,
    MB_ICONHAND = 0x10,
    MB_ICONERROR = MB_ICONHAND,
    MB_ICONQUESTION = 0x20,
    MB_ICONINFORMATION = 0x40,
};

enum MessageBoxAnswer : int { IDOK = 1, IDCANCEL = 2, IDRETRY = 4 };

struct MessageBoxRecord {
    QWidget* owner;
    QString text; // as given, single carriage returns kept
    QString title;
    unsigned style;
};

// Shows a modal message box and returns the button pressed. Blocks until answered,
// unless a responder is installed. whileOpen, if given, runs once the box is on the screen
// (before the responder answers it): work done while the player reads.
int MessageBox(QWidget* owner, const QString& text, const QString& title, unsigned style,
               std::function<void()> whileOpen = {});

// Tests answer every box through a responder instead of a real window.
using MessageBoxResponder = std::function<int(const MessageBoxRecord&)>;
void SetMessageBoxResponder(MessageBoxResponder responder);

} // namespace platform
