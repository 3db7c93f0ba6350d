#include "platform/ColorButton.h"

#include "platform/Text.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

namespace platform {

ColorButton::ColorButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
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
    setMask(QRegion(rect(), QRegion::Ellipse));
}

void ColorButton::mousePressEvent(QMouseEvent* event) {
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

void ColorButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool pressed = isDown();

    // Pressed, the highlight moves toward the centre and dims, as if the button sank.
    const QPointF highlight(face.width() * (pressed ? 0.45 : 0.3), face.height() * (pressed ? 0.45 : 0.28));
    QRadialGradient gradient(highlight, face.width() * 0.75, highlight);
    gradient.setColorAt(0.0, pressed ? QColor(150, 150, 150) : Qt::white);
    gradient.setColorAt(0.55, color_.lighter(pressed ? 110 : 130));
    gradient.setColorAt(1.0, color_);
    painter.setPen(QPen(color_.darker(150), 1));
    painter.setBrush(gradient);
    painter.drawEllipse(face);

    painter.setFont(font());
    painter.setPen(fontColor_);
    const QRect textArea = pressed ? rect().translated(1, 1) : rect();
    painter.drawText(textArea, Qt::AlignCenter, DisplayText(text()));
}

} // namespace platform
