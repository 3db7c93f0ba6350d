#pragma once

#include <QWidget>

#include <functional>

class QKeyEvent;

namespace platform {

enum class MouseButton { Left, Right, Middle };

// Keys and buttons held during an input event, as flags.
enum ShiftFlag : unsigned {
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40,
};
using ShiftState = unsigned;

// The classic virtual-key codes that key-down handlers see.
namespace vk {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
inline constexpr int Numpad0 = 96;
inline constexpr int F1 = 112;
// Letters and digits have their capital letter's and digit's code.
constexpr int Letter(char capital) { return capital; }
constexpr int Digit(char digit) { return digit; }
} // namespace vk

// The classic virtual-key code of a key event (arrows 37-40, letters 65-90, digits 48-57,
// Enter 13, Space 32, Escape 27, Backspace 8, F1-F12 112-123 ...), 0 for keys it lacks.
int VirtualKeyCode(const QKeyEvent* event);
// The character a key event types: control characters for Ctrl+letter, Backspace, Enter
// and Escape, the text otherwise; 0 for keys that type nothing.
char16_t TypedCharacter(const QKeyEvent* event);
ShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = {});

// The input handlers every control and form has. Positions are in the control's own
// coordinates. A release goes to the control that took the press, even off it, unless
// the control does not capture that button (then it goes to the control under the
// pointer). OnKeyDown may set the key to 0 and OnKeyPress the character to 0 to swallow it.
struct InputHandlers {
    std::function<void(MouseButton button, ShiftState shift, int x, int y)> OnMouseDown;
    std::function<void(MouseButton button, ShiftState shift, int x, int y)> OnMouseUp;
    std::function<void(ShiftState shift, int x, int y)> OnMouseMove;
    std::function<void()> OnClick;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;
    std::function<void(int& key, ShiftState shift)> OnKeyDown;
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
