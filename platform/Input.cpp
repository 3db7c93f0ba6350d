/*
 * Turns Qt mouse and key events into calls on a control's InputHandlers. DispatchInput is the
 * entry point a control's or form's event() calls: it routes mouse events to DispatchMouse and key
 * presses to DispatchKey, and runs the enter and leave handlers directly. The one piece of state
 * kept across events is the handlers' leftPressed_ flag, which a left press sets and a left
 * release clears, so that OnClick runs only for a press and release on the same control. Each
 * function returns true only when the event is used up, so the widget's own handling is skipped.
 */
#include "platform/Input.h"

#include "platform/Handler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace platform {

namespace {

// The control the pointer is over that takes input, if it is not the one given.
QWidget* OtherControlAt(QWidget* control, QPointF globalPosition) {
    // widgetAt gives the innermost widget under the point; the walk climbs to the nearest ancestor
    // with handlers but stops at its window.
    QWidget* under = QApplication::widgetAt(globalPosition.toPoint());
    while (under && !HandlersOf(under))
        under = under->isWindow() ? nullptr : under->parentWidget();
    // Also nullptr when the pointer is over the releasing control itself, so the caller handles
    // that release normally.
    return under == control ? nullptr : under;
}

bool DispatchMouse(QWidget* control, InputHandlers& handlers, QMouseEvent* mouse) {
    const QPoint at = mouse->position().toPoint();
    switch (mouse->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (mouse->button() == Qt::LeftButton)
            handlers.leftPressed_ = true;
        const bool doubleClick =
            mouse->type() == QEvent::MouseButtonDblClick && handlers.OnMouseDoubleClick;
        Invoke(doubleClick ? handlers.OnMouseDoubleClick : handlers.OnMouseDown, mouse->button(),
               mouse->buttons(), at.x(), at.y());
        // False lets the base widget still handle the press.
        return false;
    }
    case QEvent::MouseButtonRelease: {
        // For a control that does not capture the right button, the release goes to another
        // control under the pointer, or is dropped with no OnMouseUp when the pointer has left
        // this control; true keeps the base widget from seeing it.
        if (mouse->button() == Qt::RightButton && !handlers.CapturesRightButton) {
            if (QWidget* other = OtherControlAt(control, mouse->globalPosition())) {
                const QPoint local = other->mapFromGlobal(mouse->globalPosition()).toPoint();
                Invoke(HandlersOf(other)->OnMouseUp, Qt::RightButton, local.x(), local.y());
                return true;
            }
            if (!control->rect().contains(at))
                return true;
        }
        Invoke(handlers.OnMouseUp, mouse->button(), at.x(), at.y());
        // Buttons click through their own signal, which the keyboard can also fire.
        const bool clicked = mouse->button() == Qt::LeftButton && handlers.leftPressed_ &&
                             control->rect().contains(at) &&
                             !qobject_cast<QAbstractButton*>(control);
        // Cleared before OnClick runs, so each press gives at most one click, and a release with
        // no press recorded gives none.
        if (mouse->button() == Qt::LeftButton)
            handlers.leftPressed_ = false;
        if (clicked)
            Invoke(handlers.OnClick);
        return false;
    }
    case QEvent::MouseMove:
        Invoke(handlers.OnMouseMove, at.x(), at.y());
        return false;
    default:
        return false;
    }
}

} // namespace

// Ctrl+letter is checked before the text, e.g. Ctrl+C gives Key_C - Key_A + 1 = 3.
char16_t TypedCharacter(const QKeyEvent* event) {
    const int key = event->key();
    if ((event->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<char16_t>(key - Qt::Key_A + 1);
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    const QString text = event->text();
    // Empty text, control characters below 32 and DEL (127) type nothing; only the first UTF-16
    // unit of the text is returned.
    if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
        return 0;
    return text.at(0).unicode();
}

bool DispatchKey(InputHandlers& handlers, QKeyEvent* event) {
    int key = event->key();
    // A key Qt reports as 0 already equals KeyUsedUp, so OnKeyDown is skipped for it; otherwise it
    // would look swallowed.
    if (key != KeyUsedUp && handlers.OnKeyDown) {
        Invoke(handlers.OnKeyDown, key);
        if (key == KeyUsedUp) {
            event->accept();
            return true;
        }
    }
    // The character comes from the event, not from the key OnKeyDown may have changed to another
    // non-zero value.
    char16_t ch = TypedCharacter(event);
    if (ch != 0 && handlers.OnKeyPress) {
        Invoke(handlers.OnKeyPress, ch);
        if (ch == 0) {
            event->accept();
            return true;
        }
    }
    // False lets the control's own key handling run.
    return false;
}

bool DispatchInput(QWidget* control, InputHandlers& handlers, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return DispatchMouse(control, handlers, static_cast<QMouseEvent*>(event));
    case QEvent::Enter:
        Invoke(handlers.OnMouseEnter);
        return false;
    case QEvent::Leave:
        Invoke(handlers.OnMouseLeave);
        return false;
    case QEvent::KeyPress:
        return DispatchKey(handlers, static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

// dynamic_cast gives nullptr for plain Qt widgets and for a null widget.
InputHandlers* HandlersOf(QWidget* widget) { return dynamic_cast<InputHandlers*>(widget); }

} // namespace platform
