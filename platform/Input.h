#pragma once

// Over Qt: handlers set on any control, release capture, key-down before the typed character.

#include <QWidget>

#include <functional>

class QKeyEvent;

namespace platform {

// A key-down handler sets the key to this to use it up: neither key-press nor the control
// sees it then. QKeyEvent::key() gives 0 for no key.
inline constexpr int KeyUsedUp = 0;

// The character a key event types: control characters for Ctrl+letter, Backspace, Enter
// and Escape, the text otherwise; 0 for keys that type nothing.
char16_t TypedCharacter(const QKeyEvent* event);

// The input handlers every control and form has. Positions are in the control's own
// coordinates. A release goes to the control that took the press, even off it, unless
// the control does not capture that button (then it goes to the control under the
// pointer). The second press of a double click goes to OnMouseDoubleClick, or to
// OnMouseDown where that is not set, as in Qt's widgets. OnKeyDown sees the Qt key
// (Qt::Key_Left ...) before OnKeyPress sees the character it types; OnKeyDown may set the
// key to KeyUsedUp and OnKeyPress the character to 0 to swallow it.
struct InputHandlers {
    // The button that changed and the buttons held with it.
    std::function<void(Qt::MouseButton button, Qt::MouseButtons buttons, int x, int y)> OnMouseDown;
    std::function<void(Qt::MouseButton button, Qt::MouseButtons buttons, int x, int y)>
        OnMouseDoubleClick;
    std::function<void(Qt::MouseButton button, int x, int y)> OnMouseUp;
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void()> OnClick;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;
    std::function<void(int& key)> OnKeyDown;
    std::function<void(char16_t& key)> OnKeyPress;

    // A native push button captures only the left button.
    bool CapturesRightButton = true;

    bool leftPressed_ = false; // for the click: a left press and release on the control

    virtual ~InputHandlers() = default;
};

// Runs the handlers an event calls for; true when the event is used up (a swallowed key,
// a release handed to another control).
bool DispatchInput(QWidget* control, InputHandlers& handlers, QEvent* event);
// The key part of it: OnKeyDown, then OnKeyPress; true when one swallowed the key.
bool DispatchKey(InputHandlers& handlers, QKeyEvent* event);

// A Qt widget with the input handlers. Controls never pass mouse input on to their parent.
template <class Base> class Control : public Base, public InputHandlers {
  public:
    template <class... Args> explicit Control(Args&&... args) : Base(std::forward<Args>(args)...) {
        this->setAttribute(Qt::WA_NoMousePropagation);
        this->setMouseTracking(true);
    }

  protected:
    bool event(QEvent* event) override {
        if (DispatchInput(this, *this, event))
            return true;
        return Base::event(event);
    }
};

// The control holding handlers at a widget, or nullptr.
InputHandlers* HandlersOf(QWidget* widget);

} // namespace platform
