#include "platform/Input.h"

#include "platform/Handler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace platform {

namespace {

struct KeyRow {
    int qtKey;
    int code;
};

constexpr KeyRow NamedKeys[] = {
    {Qt::Key_Backspace, vk::Back},
    {Qt::Key_Tab, vk::Tab},
    {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Return, vk::Return},
    {Qt::Key_Enter, vk::Return},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Space, vk::Space},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, vk::Delete},
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
};

// Keys of the numeric pad have codes of their own.
constexpr KeyRow KeypadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Slash, 111}, {Qt::Key_Enter, vk::Return},
};

MouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::Left;
    }
}

// The control the pointer is over that takes input, if it is not the one given.
QWidget* OtherControlAt(QWidget* control, QPointF globalPosition) {
    QWidget* under = QApplication::widgetAt(globalPosition.toPoint());
    while (under && !HandlersOf(under))
        under = under->isWindow() ? nullptr : under->parentWidget();
    return under == control ? nullptr : under;
}

bool DispatchMouse(QWidget* control, InputHandlers& handlers, QMouseEvent* mouse) {
    const ShiftState shift = ShiftOf(mouse->modifiers(), mouse->buttons()) |
                             (mouse->type() == QEvent::MouseButtonDblClick ? ssDouble : 0u);
    const QPoint at = mouse->position().toPoint();
    switch (mouse->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (mouse->button() == Qt::LeftButton)
            handlers.leftPressed_ = true;
        Invoke(handlers.OnMouseDown, ButtonOf(mouse->button()), shift, at.x(), at.y());
        return false;
    case QEvent::MouseButtonRelease: {
        if (mouse->button() == Qt::RightButton && !handlers.CapturesRightButton) {
            if (QWidget* other = OtherControlAt(control, mouse->globalPosition())) {
                const QPoint local = other->mapFromGlobal(mouse->globalPosition()).toPoint();
                Invoke(HandlersOf(other)->OnMouseUp, MouseButton::Right, shift, local.x(),
                       local.y());
                return true;
            }
            if (!control->rect().contains(at))
                return true;
        }
        Invoke(handlers.OnMouseUp, ButtonOf(mouse->button()), shift, at.x(), at.y());
        // Buttons click through their own signal, which the keyboard can also fire.
        const bool clicked = mouse->button() == Qt::LeftButton && handlers.leftPressed_ &&
                             control->rect().contains(at) &&
                             !qobject_cast<QAbstractButton*>(control);
        if (mouse->button() == Qt::LeftButton)
            handlers.leftPressed_ = false;
        if (clicked)
            Invoke(handlers.OnClick);
        return false;
    }
    case QEvent::MouseMove:
        Invoke(handlers.OnMouseMove, shift, at.x(), at.y());
        return false;
    default:
        return false;
    }
}

} // namespace

int VirtualKeyCode(const QKeyEvent* event) {
    const int key = event->key();
    if (event->modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return vk::Numpad0 + (key - Qt::Key_0);
        for (const KeyRow& row : KeypadKeys) {
            if (row.qtKey == key)
                return row.code;
        }
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key; // the same codes as the characters
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return vk::F1 + (key - Qt::Key_F1);
    for (const KeyRow& row : NamedKeys) {
        if (row.qtKey == key)
            return row.code;
    }
    return 0;
}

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
    if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
        return 0;
    return text.at(0).unicode();
}

ShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    ShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}

bool DispatchKey(InputHandlers& handlers, QKeyEvent* event) {
    if (handlers.OnKeyDown) {
        int key = VirtualKeyCode(event);
        if (key != 0) {
            Invoke(handlers.OnKeyDown, key, ShiftOf(event->modifiers()));
            if (key == 0) {
                event->accept();
                return true;
            }
        }
    }
    char16_t ch = TypedCharacter(event);
    if (ch != 0 && handlers.OnKeyPress) {
        Invoke(handlers.OnKeyPress, ch);
        if (ch == 0) {
            event->accept();
            return true;
        }
    }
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

InputHandlers* HandlersOf(QWidget* widget) { return dynamic_cast<InputHandlers*>(widget); }

} // namespace platform
