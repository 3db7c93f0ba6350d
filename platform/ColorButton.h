#pragma once

// Over Qt: a button clipped to an ellipse, shaded from its colour, clicked by the left button,
// with a focus ring only when the keyboard brought the focus.

#include "platform/Input.h"

#include <QAbstractButton>
#include <QColor>

namespace platform {

// An elliptical push button, its window clipped to the ellipse, its face shaded from its
// colour toward a white highlight near the top-left. Releasing the left button over it
// clicks it (OnClick); other buttons do nothing. It takes the focus from Tab and the arrow
// keys, never from the mouse; Enter and Space press it then, and a dotted ring inside its
// edge shows the focus. Focus given by the program shows no ring until a key moves it.
class ColorButton : public Control<QAbstractButton> {
  public:
    explicit ColorButton(QWidget* parent = nullptr);

    void SetColor(const QColor& color);
    void SetFontColor(const QColor& color);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QColor color_ = Qt::black;
    QColor fontColor_ = Qt::black;
    bool keyboardFocus_ = false;
};

} // namespace platform
