#pragma once

// Over Qt: controls at fixed places in fixed styles; labels that are never rich text.

#include "platform/Canvas.h"
#include "platform/Input.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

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

// A plain-text label (a text from a file never turns into rich text).
class Label : public Control<QLabel> {
  public:
    explicit Label(QWidget* parent = nullptr);

    void SetFontColor(const QColor& color);
    void SetFontStyle(bool bold, bool italic, bool underline);
};

// A label at a fixed place in the given style.
Label* MakeLabel(QWidget* parent, const QRect& bounds, const QString& text,
                 const LabelStyle& style);
void SetLabelText(QLabel* label, const QString& text, bool autoSize);

// A picture box: shows a picture stretched to its bounds, or sized to the picture.
class Image : public Control<QWidget> {
  public:
    explicit Image(QWidget* parent = nullptr);

    void SetStretch(bool on) { stretch_ = on; }
    void SetAutoSize(bool on) { autoSize_ = on; }
    // Throws platform::Error when the file cannot be loaded; the old picture stays then.
    void LoadFromFile(const QString& path);
    void SetPicture(const QPixmap& picture);
    bool HasPicture() const { return !picture_.isNull(); }
    const QPixmap& Picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
    bool stretch_ = false;
    bool autoSize_ = false;
};

// Loads an optional picture file, if it is there; true when it was. A damaged file throws
// platform::Error, as LoadFromFile does.
bool LoadPictureIfPresent(Image* image, const QString& path);

// A one-line text box. OnKeyDown sees the Qt key first (KeyUsedUp swallows it); OnKeyPress
// then sees the typed character (0 discards it), also each character an input method
// commits. Keys that type no character (arrows, Delete) only reach OnKeyDown, and so do
// the shortcuts that leave the text as it is: select all (Ctrl+A) and copy (Ctrl+C).
class Edit : public Control<QLineEdit> {
  public:
    explicit Edit(QWidget* parent = nullptr);

  protected:
    bool event(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

// A push button: a left click, Space or Enter while it has the focus press it.
class Button : public Control<QPushButton> {
  public:
    explicit Button(const QString& caption = QString(), QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A push button at a fixed place, in the desktop's own button colours whatever its window's.
Button* MakeButton(QWidget* parent, const QRect& bounds, const QString& caption);

// A push button showing a picture (its glyph) instead of a caption; it captures only the
// left button, as a native push button does. Over the glyph, a dashed ring shows the focus
// when the keyboard brought it (Tab, or a window's arrow keys with Qt::TabFocusReason).
class BitBtn : public Button {
  public:
    explicit BitBtn(QWidget* parent = nullptr);

    void SetGlyph(const QPixmap& glyph);
    const QPixmap& Glyph() const { return glyph_; }
    bool ShowsFocusRing() const { return keyboardFocus_ && hasFocus(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QPixmap glyph_;
    bool keyboardFocus_ = false;
};

// A flat button that never takes the focus: it leaves the keys to its window. A glyph, if
// any, stands before the caption, scaled down to the button's height.
class SpeedButton : public Button {
  public:
    explicit SpeedButton(const QString& caption = QString(), QWidget* parent = nullptr);

    void SetFontColor(const QColor& color);
    void SetGlyph(const QPixmap& glyph);
    const QPixmap& Glyph() const { return glyph_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor fontColor_ = Qt::black;
    QPixmap glyph_;
};

enum class BevelShape { Box, Frame, LeftLine, RightLine, TopLine, BottomLine };

// A raised or lowered line or box.
class Bevel : public Control<QWidget> {
  public:
    explicit Bevel(QWidget* parent = nullptr, BevelShape shape = BevelShape::Box,
                   bool raised = false);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    BevelShape shape_;
    bool raised_;
};

} // namespace platform
