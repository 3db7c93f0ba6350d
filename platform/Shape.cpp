#include "platform/Shape.h"

#include <QPainter>

#include <algorithm>

namespace platform {

Shape::Shape(QWidget* parent) : Control<QWidget>(parent) {}

void Shape::SetPen(const QPen& pen) {
    pen_ = pen;
    update();
}

void Shape::SetBrush(const QBrush& brush) {
    brush_ = brush;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The outline is centred on the edge of a rectangle inset by half the pen width.
    const int penWidth = pen_.width();
    const int inset = penWidth / 2;
    const int w = width() - penWidth + (penWidth == 0 ? 0 : 1);
    const int h = height() - penWidth + (penWidth == 0 ? 0 : 1);
    const int corner = std::min(w, h) / 4;
    painter.setPen(pen_);
    painter.setBrush(brush_);
    painter.drawRoundedRect(QRect(inset, inset, w - 1, h - 1), corner / 2.0, corner / 2.0);
}

} // namespace platform
