/*
 * Implements the elliptical colour button. The constructor makes it focusable by Tab only and
 * sends each click to OnClick, and each resize re-clips the window to an ellipse. The mouse
 * handlers let only the left button press it, and the key handler turns Enter into a click. The
 * focus handlers keep keyboardFocus_ true only when Tab or Backtab brought the focus, and
 * paintEvent reads it together with hasFocus to draw the dotted ring. Each setter and focus change
 * calls update, so the next paint shows the new state.
 */
#include "platform/ColorButton.h"

#include "platform/Handler.h"
#include "platform/Text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

namespace platform {

namespace {

QColor Mix(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                            from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share);
}

} // namespace

ColorButton::ColorButton(QWidget* parent) : Control<QAbstractButton>(parent) {
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] { Invoke(OnClick); });
}

void ColorButton::SetColor(const QColor& color) {
    color_ = color;
    update();
}

void ColorButton::SetFontColor(const QColor& color) {
    fontColor_ = color;
    update();
}

void ColorButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    // The mask follows each new size, so clicks in the corners outside the ellipse miss the
    // button, and the parent shows there.
    setMask(QRegion(rect(), QRegion::Ellipse));
}

void ColorButton::mousePressEvent(QMouseEvent* event) {
    // The left button goes to the base handler, which sets the pressed state. Other buttons are
    // accepted here, so they neither press the button nor reach the parent.
    if (event->button() == Qt::LeftButton)
        QAbstractButton::mousePressEvent(event);
    else
        event->accept();
}

void ColorButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        QAbstractButton::mouseReleaseEvent(event);
    else
        event->accept();
}

void ColorButton::keyPressEvent(QKeyEvent* event) {
    // Enter and Return with no modifier give a short visible press followed by clicked. With a
    // modifier they fall through to the base handler like any other key.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ColorButton::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    // Coming back with its window, it shows the ring it had.
    if (event->reason() != Qt::ActiveWindowFocusReason)
        keyboardFocus_ =
            event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
}

void ColorButton::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    // Losing the focus to another window or to a popup keeps the flag, so the ring returns with
    // the focus. Any other loss clears it.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        keyboardFocus_ = false;
    update();
}

void ColorButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel, so the antialiased one-pixel outline falls wholly inside the widget.
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool pressed = isDown();

    // A small highlight near the top-left keeps the middle, where the caption is, in the
    // button's colour. Pressed, it dims and moves inward, as if the button sank.
    const QPointF highlight(face.width() * (pressed ? 0.36 : 0.28),
                            face.height() * (pressed ? 0.34 : 0.24));
    // The centre and the focal point are both at the highlight. With a radius of 0.7 of the width,
    // the plain colour from stop 0.75 onward fills the rim.
    QRadialGradient gradient(highlight, face.width() * 0.7, highlight);
    gradient.setColorAt(0.0, pressed ? QColor(170, 170, 170) : Qt::white);
    gradient.setColorAt(0.3, Mix(color_, Qt::white, pressed ? 0.25 : 0.4));
    gradient.setColorAt(0.75, color_);
    gradient.setColorAt(1.0, color_);
    painter.setPen(QPen(color_.darker(150), 1));
    painter.setBrush(gradient);
    painter.drawEllipse(face);

    painter.setFont(font());
    painter.setPen(fontColor_);
    // The caption moves one pixel down and right while the button is pressed.
    const QRect textArea = pressed ? rect().translated(1, 1) : rect();
    painter.drawText(textArea, Qt::AlignCenter, DisplayText(text()));

    // hasFocus is checked as well, because the flag survives a window deactivation while the focus
    // is gone.
    if (keyboardFocus_ && hasFocus()) {
        painter.setPen(QPen(fontColor_, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(face.adjusted(3, 3, -3, -3));
    }
}

} // namespace platform
