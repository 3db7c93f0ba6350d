#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <functional>

namespace platform {

struct LabelStyle {
    LabelStyle(const QFont& font, const QColor& color) : font(font), color(color) {}

    QFont font;
    QColor color = Qt::black;
    QColor background; // invalid: transparent over the parent
    bool autoSize = false;
    bool wordWrap = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

// A plain-text label at a fixed place (a text from a file never turns into rich text).
QLabel* MakeLabel(QWidget* parent, const QRect& bounds, const QString& text,
                  const LabelStyle& style);
void SetLabelText(QLabel* label, const QString& text, bool autoSize);

// A picture box: shows a picture stretched to its bounds, or sized to the picture.
class Image : public QLabel {
    Q_OBJECT
  public:
    explicit Image(QWidget* parent = nullptr);

    void SetStretch(bool on) { stretch_ = on; }
    void SetAutoSize(bool on) { autoSize_ = on; }
    // Throws platform::Error when the file cannot be loaded; the old picture stays then.
    void LoadFromFile(const QString& path);
    void SetPicture(const QPixmap& picture);
    bool HasPicture() const { return !picture_.isNull(); }
    const QPixmap& Picture() const { return picture_; }

    std::function<void()> OnClick;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPixmap picture_;
    bool stretch_ = false;
    bool autoSize_ = false;
};

// A one-line text box with the classic key events: OnKeyDown sees the key code first
// (setting it to 0 swallows the key); OnKeyPress then sees the typed character (setting it
// to 0 discards it). Keys that type no character (arrows, Delete) only reach OnKeyDown.
class Edit : public QLineEdit {
    Q_OBJECT
  public:
    explicit Edit(QWidget* parent = nullptr);

    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    std::function<void(char16_t& ch)> OnKeyPress;

    // The character a key event types: control characters for Ctrl+letter, Backspace,
    // Enter and Escape, the text otherwise; 0 for keys that type nothing.
    static char16_t TypedCharacter(const QKeyEvent* event);
    // The classic key code: 13 for either Enter key, 8 for Backspace, else Qt's code.
    static int KeyCode(const QKeyEvent* event);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace platform
