#pragma once

// Over Qt: the classic panel: a border, two bevels and a centred caption.

#include "platform/Input.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace platform {

enum class BevelStyle { None, Lowered, Raised };

// A flat panel with an optional single-line border, an outer and an inner bevel, and a
// centred caption. A panel given a focus policy shows a dotted focus ring inside its bevels
// once the keyboard is used on it (Tab to it, or any key while it has the focus).
class Panel : public Control<QWidget> {
  public:
    explicit Panel(QWidget* parent = nullptr);

    void SetColor(const QColor& color);
    void SetCaption(const QString& caption);
    void SetFontColor(const QColor& color);
    void SetBevelOuter(BevelStyle bevel);
    void SetBevelInner(BevelStyle bevel);
    void SetBorderWidth(int width);
    void SetSingleBorder(bool on);
    BevelStyle BevelOuter() const { return outer_; }
    BevelStyle BevelInner() const { return inner_; }
    QString Caption() const { return caption_; }

    bool ShowsFocusRing() const { return keyboardFocus_ && hasFocus(); }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor color_ = Qt::lightGray;
    QColor fontColor_ = Qt::black;
    QString caption_;
    BevelStyle outer_ = BevelStyle::Raised;
    BevelStyle inner_ = BevelStyle::None;
    int borderWidth_ = 0;
    bool singleBorder_ = false;
    bool keyboardFocus_ = false;
};

} // namespace platform
